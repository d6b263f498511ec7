#pragma once
// Small text tests shared by the settings and the operations.

#include <cstddef>
#include <string_view>

namespace backend {

/// No characters at all; white space counts as characters here.
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

/// Empty, or nothing but white space (ASCII or Unicode, such as a no-break
/// space).
bool IsBlank(std::string_view text);

/// Length in UTF-16 code units of UTF-8 text; a byte that does not decode
/// counts as one unit.
std::size_t Utf16Length(std::string_view utf8);

/// True when the text holds an ASCII letter, an ASCII digit or a white-space
/// character (ASCII or Unicode).
bool HasLatinLetterDigitOrSpace(std::string_view utf8);

}  // namespace backend
