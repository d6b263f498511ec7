/*
 * Changes the case of UTF-8 text without using the system locale. Convert decodes the bytes to
 * code points, maps them one by one and encodes the result again; the three public functions
 * differ only in the map they pass. Basic Latin, Latin-1 and part of Cyrillic have case rules
 * here, and other characters keep their value.
 */
#include "framework/localization/TextCase.h"

#include <vector>

namespace TextCase {

namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 110 means 2 bytes, 1110 means 3 and 11110
        // means 4. Any other byte from 0x80 up is taken alone as a code point.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is read as single bytes, which keeps the loop
        // below within the text.
        if (i + length > text.size()) length = 1;
        // The shift drops the length bits, leaving 0x1F for 2 bytes. D0 B6 gives 0x10, then 0x10
        // << 6 | 0x36 = 0x436.
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// The reverse of Decode: 0x416 becomes 0xC0 | 0x10 = D0 and 0x80 | 0x16 = 96.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which has no case; Lower skips the multiplication sign 0xD7
    // likewise.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1
    if (c >= 0x430 && c <= 0x44F) return c - 32;             // а..я
    // This block lies 80 from its capitals, not 32: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;             // ѐ..џ (ё)
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

// The index passed to the map counts code points, not bytes, so a first letter of two bytes is
// still index 0.
template <class Map>
std::string Convert(std::string_view text, Map map) {
    std::string out;
    size_t index = 0;
    for (char32_t c : Decode(text))
        Encode(map(c, index++), out);
    return out;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Convert(text, [](char32_t c, size_t) { return Upper(c); });
}

std::string ToLower(std::string_view text) {
    return Convert(text, [](char32_t c, size_t) { return Lower(c); });
}

// Only the first character of the whole text is raised and the rest is lowered: "hELLO wORLD"
// becomes "Hello world".
std::string Capitalize(std::string_view text) {
    return Convert(text, [](char32_t c, size_t i) { return i == 0 ? Upper(c) : Lower(c); });
}

}  // namespace TextCase
