#pragma once
// Lays rich text out in lines: measures each code point in its style, breaks
// lines at spaces (or inside a word too long for a line) when a width is
// given, and stacks lines by their tallest glyph. Sizes are canvas units.
// Coordinates start at the top-left of the text block with y pointing up, so
// baselines lie below zero.

#include <vector>

#include "engine/ui/RichText.h"

namespace engine::ui {

struct LaidGlyph {
    glm::vec2 pen{0.0f};  // on the baseline
    float advance = 0;
    float size = 0;  // the style's size after any scaling
    char32_t codepoint = 0;
    uint16_t style = 0;
    int16_t sprite = -1;
};

struct TextLine {
    size_t first = 0, count = 0;  // into TextLayout::glyphs
    float width = 0;              // without trailing spaces
    float baseline = 0;           // y of the baseline
    float top = 0, bottom = 0;    // y of the line's extent
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};    // widest line, and the height of all lines
    bool brokeWord = false;  // a word had to be split to fit the width
};

struct TextLayoutOptions {
    float width = -1;       // wrap at this width; below 0 never wrap
    float lineSpacing = 1;  // multiplies the distance between baselines
    float sizeScale = 1;    // multiplies every style's size
};

TextLayout LayoutRichText(const RichText& text, const TextLayoutOptions& options);

/// Ascent, descent and line height of a style at a size, in canvas units.
struct LineMetrics {
    float ascent = 0, descent = 0, lineHeight = 0;
};
LineMetrics MetricsOf(const TextStyle& style, float size);

}  // namespace engine::ui
