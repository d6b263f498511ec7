#pragma once
// Letter case of UTF-8 text for Latin and Cyrillic letters, which is what the
// game's languages use; other characters pass through unchanged.

#include <string>
#include <string_view>

namespace TextCase {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first character upper case, the rest lower case.
std::string Capitalize(std::string_view text);

}  // namespace TextCase
