#pragma once
// Rich text: UTF-8 with a few markup tags, turned into code points that each
// carry a style. Tags: <b>..</b> bold, <i>..</i> italic, <color=#RRGGBB[AA]>
// or <color=red>..</color>, <size=N> (canvas units), <size=+N>, <size=-N> or
// <size=N%>..</size>, <sprite name=coin> (quotes optional) for an inline
// sprite, and <br> for a new line. A tag that is not understood stays in the
// text as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextStyle {
    float size = 36.0f;  // canvas units
    Color color = Color::White();
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Stands in the code point list where an inline sprite goes.
constexpr char32_t kSpriteCodepoint = 0xFFFC;

struct RichGlyph {
    char32_t codepoint = 0;
    uint16_t style = 0;   // index into RichText::styles
    int16_t sprite = -1;  // index into RichText::sprites for inline sprites
};

struct RichText {
    std::vector<RichGlyph> glyphs;
    std::vector<TextStyle> styles;
    std::vector<std::string> sprites;  // names of inline sprites

    /// The text without its markup; inline sprites read as their name in brackets.
    std::string Plain() const;
};

/// Parses markup when `markup` is set; otherwise every character is literal.
RichText ParseRichText(std::string_view utf8, const TextStyle& base, bool markup = true);

/// The text with its markup removed, as the player reads it.
std::string StripMarkup(std::string_view utf8);

}  // namespace engine::ui
