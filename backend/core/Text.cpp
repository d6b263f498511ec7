/*
 * Walks UTF-8 text one code point at a time and classifies what it finds. The three public tests
 * share one decoder, which moves the position forward on every call, so their loops always end.
 */
#include "backend/core/Text.h"

namespace backend {
namespace {

// Decodes one code point at `at` and moves past it; a bad byte gives -1.
long NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    // Callers pass a position inside the text, so size() is at least 1 and the subtraction cannot
    // wrap.
    if (extra < 0 || at + extra > text.size() - 1) {
        ++at;
        return -1;
    }
    // The mask drops the lead's length bits. For C2 A0, extra is 1, so C2 & 1F gives 2, and 2 << 6
    // | 20 gives A0, the no-break space.
    long point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is tried again as a
            // lead.
            ++at;
            return -1;
        }
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    at += extra + 1;
    return point;
}

bool IsWhiteSpace(long point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

}  // namespace

bool IsBlank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, at))) return false;
    return true;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        long point = NextCodePoint(utf8, at);
        // Points from 0x10000 up need a surrogate pair; the -1 of a bad byte falls to the 1.
        units += point >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool HasLatinLetterDigitOrSpace(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        long point = NextCodePoint(utf8, at);
        bool latin = (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z') ||
                     (point >= '0' && point <= '9');
        if (latin || IsWhiteSpace(point)) return true;
    }
    return false;
}

}  // namespace backend
