#pragma once
// The game's icon set, drawn from the icon font: names such as "coin", "gear"
// or "pause" map to the font's code points, so icons scale as sharply as text.

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// The icon font's code point for a name, or 0 when there is no such icon.
char32_t IconCodepoint(std::string_view name);
/// Every icon name, in a fixed order.
std::vector<std::string> IconNames();

}  // namespace engine::ui
