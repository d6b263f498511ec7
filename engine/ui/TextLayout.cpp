/*
 * Turns styled code points into positioned glyphs in two passes over the same input. The first
 * measures advances and cuts the text into index ranges, one per line; the second takes the
 * largest metrics in each range, places its glyphs and steps down to the next line. Fonts are
 * measured at one fixed pixel size and the results scaled, so widths and heights stay in
 * proportion to the text size. No state is kept here between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

constexpr float kSpriteGap = 0.1f;  // extra advance after an inline sprite, in ems

FontStyle FontStyleOf(const TextStyle& style) {
    if (style.bold && style.italic) return FontStyle::BoldItalic;
    if (style.bold) return FontStyle::Bold;
    if (style.italic) return FontStyle::Italic;
    return FontStyle::Regular;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Measures one code point: its advance and the kerning it takes after `previous`.
float Advance(const RichText& text, const RichGlyph& g, const RichGlyph* previous, float size) {
    const TextStyle& style = text.styles[g.style];
    if (g.sprite >= 0) {
        auto sprite = Sprite::Find(text.sprites[size_t(g.sprite)]);
        float height = MetricsOf(style, size).ascent;
        // An image sprite is as tall as the ascent and keeps its proportions: at size 10 with
        // ascent 8, a 32 by 16 image takes 16 plus a gap of 1. The height test also keeps zero out
        // of the division.
        if (sprite && !sprite->IsIcon() && sprite->Size().y > 0)
            return height * sprite->Size().x / sprite->Size().y + size * kSpriteGap;
        Font* icons = Fonts::Icon(Fonts::kMeasurePixels);
        float em = size / Fonts::kMeasurePixels;
        // Without the sprite or the icon font the glyph still takes one em, so the text around it
        // leaves room.
        float width = sprite && icons ? icons->Advance(sprite->IconCodepoint()) * em : size;
        return width + size * kSpriteGap;
    }
    if (g.codepoint == '\n') return 0;
    Font* font = Fonts::Measure(FontStyleOf(style));
    if (!font) return 0;
    float em = size / Fonts::kMeasurePixels;
    float advance = font->Advance(g.codepoint) * em;
    // Kerning pairs belong to one font, so after a sprite or a change of style the plain advance
    // stands.
    if (previous && previous->sprite < 0 && previous->style == g.style)
        advance += font->Kerning(previous->codepoint, g.codepoint) * em;
    return advance;
}

}  // namespace

LineMetrics MetricsOf(const TextStyle& style, float size) {
    Font* font = Fonts::Measure(FontStyleOf(style));
    // Without a font, lines still get a height: size 10 gives ascent 8, descent 2 and line height
    // 12.
    if (!font) return {size * 0.8f, size * 0.2f, size * 1.2f};
    float em = size / Fonts::kMeasurePixels;
    return {font->Ascent() * em, font->Descent() * em, font->LineHeight() * em};
}

// The text must hold at least one style, even when it has no glyphs, and each glyph's style must
// index into that list. Empty text yields one empty line.
TextLayout LayoutRichText(const RichText& text, const TextLayoutOptions& options) {
    TextLayout out;
    const auto& in = text.glyphs;
    out.glyphs.reserve(in.size());
    bool wrap = options.width >= 0;

    // First pass: advances, and line breaks as index ranges.
    std::vector<float> advances(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const RichGlyph* previous = i > 0 ? &in[i - 1] : nullptr;
        float size = text.styles[in[i].style].size * options.sizeScale;
        advances[i] = Advance(text, in[i], previous, size);
    }

    struct Range {
        size_t first, end;  // [first, end)
        bool soft;          // begun by wrapping, not by a new line
    };
    std::vector<Range> ranges;
    size_t lineStart = 0;
    float x = 0;
    size_t lastBreak = SIZE_MAX;  // index of the last space on this line
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i].codepoint;
        if (c == '\n') {
            // The range keeps its newline, so a blank line still takes its height from that
            // glyph's style, and the next line can be told from a wrapped one.
            ranges.push_back({lineStart, i + 1, false});
            lineStart = i + 1;
            x = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        // Spaces may hang past the edge, and a line takes at least one glyph however narrow the
        // width. With width 50 and advances of 10, "ab cdef" breaks on reaching e: range [0, 3)
        // closes and x restarts at 20 for "cd".
        if (wrap && !IsSpace(c) && x + advances[i] > options.width && i > lineStart) {
            if (lastBreak != SIZE_MAX) {
                ranges.push_back({lineStart, lastBreak + 1, false});
                lineStart = lastBreak + 1;
            } else {
                ranges.push_back({lineStart, i, false});
                lineStart = i;
                out.brokeWord = true;
            }
            x = 0;
            for (size_t k = lineStart; k < i; ++k)
                x += advances[k];
            // The old break now lies on the closed line; using it again would cut at the wrong
            // place.
            lastBreak = SIZE_MAX;
        }
        if (IsSpace(c)) lastBreak = i;
        x += advances[i];
    }
    if (lineStart < in.size() || ranges.empty()) ranges.push_back({lineStart, in.size(), false});
    // A line begun by wrapping drops the spaces it starts with.
    for (size_t r = 1; r < ranges.size(); ++r) {
        const Range& previous = ranges[r - 1];
        ranges[r].soft = previous.end > previous.first && in[previous.end - 1].codepoint != '\n';
    }

    // Second pass: place the glyphs and stack the lines.
    float y = 0;
    const TextStyle& baseStyle = text.styles.front();
    for (size_t r = 0; r < ranges.size(); ++r) {
        auto [first, end, soft] = ranges[r];
        LineMetrics line{};
        for (size_t i = first; i < end; ++i) {
            const TextStyle& style = text.styles[in[i].style];
            LineMetrics m = MetricsOf(style, style.size * options.sizeScale);
            line.ascent = std::max(line.ascent, m.ascent);
            line.descent = std::max(line.descent, m.descent);
            line.lineHeight = std::max(line.lineHeight, m.lineHeight);
        }
        if (first == end) line = MetricsOf(baseStyle, baseStyle.size * options.sizeScale);

        TextLine laid;
        laid.first = out.glyphs.size();
        laid.top = y;
        // Half of the spare height goes above the letters: ascent 8, descent 2 and line height 12
        // put the baseline 9 below the top.
        laid.baseline = y - line.ascent - (line.lineHeight - line.ascent - line.descent) * 0.5f;
        float pen = 0, width = 0;
        for (size_t i = first; i < end; ++i) {
            const RichGlyph& g = in[i];
            if (g.codepoint == '\n') continue;
            if (soft && pen == 0 && IsSpace(g.codepoint)) continue;
            LaidGlyph placed;
            placed.pen = {pen, laid.baseline};
            placed.advance = advances[i];
            placed.size = text.styles[g.style].size * options.sizeScale;
            placed.codepoint = g.codepoint;
            placed.style = g.style;
            placed.sprite = g.sprite;
            out.glyphs.push_back(placed);
            pen += advances[i];
            if (!IsSpace(g.codepoint)) width = pen;
        }
        laid.count = out.glyphs.size() - laid.first;
        laid.width = width;
        laid.bottom = y - line.lineHeight;
        out.lines.push_back(laid);
        out.size.x = std::max(out.size.x, width);
        // The last line decides the height. Spacing widens only the steps between lines: two lines
        // of 12 at spacing 1.5 give 30, not 36.
        out.size.y = -laid.bottom;
        y -= line.lineHeight * options.lineSpacing;
    }
    return out;
}

}  // namespace engine::ui
