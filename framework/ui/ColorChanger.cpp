/*
 * Walks the colour entries and gives each graphic its colour for the index, writing only where the
 * colour differs.
 */
#include "framework/ui/ColorChanger.h"

#include <algorithm>

namespace UI {

void ColorChanger::Change(int index) {
    Change(index, {});
}

void ColorChanger::Change(int index, const std::vector<int>& exclude) {
    for (size_t i = 0; i < _colorData.size(); ++i) {
        // exclude holds positions in _colorData, not state indices: Change(1, {0}) leaves the
        // first graphic alone and gives the others their colour 1.
        if (std::find(exclude.begin(), exclude.end(), static_cast<int>(i)) != exclude.end())
            continue;
        ColorChangeObject& entry = _colorData[i];
        if (!entry.Object || index < 0 || index >= static_cast<int>(entry.Colors.size())) continue;
        const engine::Color& colour = entry.Colors[index];
        if (entry.Object->color == colour) continue;
        entry.Object->color = colour;
    }
}

}  // namespace UI
