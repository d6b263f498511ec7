#pragma once
// Decoding UTF-8 text into code points; malformed bytes read as U+FFFD.

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point starting at `index`, which moves past it.
char32_t DecodeUtf8(std::string_view text, size_t& index);
std::u32string Utf8ToUtf32(std::string_view text);

}  // namespace engine
