/*
 * Turns UTF-8 bytes into code points, one sequence at a time. The lead byte decides how many
 * continuation bytes must follow, each adds six bits, and the value is checked once the sequence
 * is complete. Every outcome moves the index on by at least one byte, so the loop over a whole
 * string ends.
 */
#include "engine/render/Utf8.h"

namespace engine {

// `index` must be below the text's size: the lead byte is read before any check.
char32_t DecodeUtf8(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int extra = 0;
    char32_t code = 0;
    // The least value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is refused.
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, smallest = 0x10000;
    } else {
        ++index;
        return kReplacementCharacter;
    }
    if (index + extra >= text.size()) {  // cut off at the end
        index = text.size();
        return kReplacementCharacter;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(index + i);
        if ((next & 0xC0) != 0x80) {
            index += i;  // resume at the byte that broke the sequence
            return kReplacementCharacter;
        }
        // For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    index += extra + 1;
    // Overlong forms, surrogates and values past Unicode's range are not text.
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return kReplacementCharacter;
    }
    return code;
}

std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size())
        out.push_back(DecodeUtf8(text, i));
    return out;
}

}  // namespace engine
