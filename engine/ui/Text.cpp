/*
 * Lays out a string, plain or with markup, and draws it glyph by glyph. LayoutFor parses and lays
 * out into a cache that Draw reads back; layout_ and rich_ must come from the same run, because
 * the glyphs index the styles and sprites of rich_. The layout leaves out the graphic's colour and
 * alignment, and Draw adds those along with the pixel scale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

constexpr int kAutoSizeSteps = 12;  // halvings of the size range
constexpr float kFitSlack = 0.01f;  // canvas units a layout may exceed its box by

FontStyle FontStyleOf(const TextStyle& style) {
    if (style.bold && style.italic) return FontStyle::BoldItalic;
    if (style.bold) return FontStyle::Bold;
    if (style.italic) return FontStyle::Italic;
    return FontStyle::Regular;
}

glm::vec2 AnchorFractions(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from the top left: 5 gives {1, 0.5}, the
    // middle of the right side.
    int i = int(anchor);
    // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

void Text::Fields(FieldList& field) {
    Graphic::Fields(field);
    field("text", text);
    field("fontSize", fontSize);
    field("fontStyle", fontStyle);
    field("alignment", alignment);
    field("wrap", wrap);
    field("overflow", overflow);
    field("autoSize", autoSize);
    field("minSize", minSize);
    field("maxSize", maxSize);
    field("richText", richText);
    field("lineSpacing", lineSpacing);
}

std::string Text::PlainText() const {
    return richText ? StripMarkup(text) : text;
}

TextStyle Text::BaseStyle() const {
    TextStyle style;
    style.size = fontSize;
    style.color = color;
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic;
    return style;
}

// Any field that changes the layout must be in this key, or LayoutFor returns a stale one. Colour,
// alignment and overflow are absent because Draw applies them.
Text::CacheKey Text::Key(glm::vec2 rectSize) const {
    return {text,           fontSize, minSize,  maxSize,  lineSpacing,
            int(fontStyle), wrap,     autoSize, richText, rectSize};
}

const TextLayout& Text::LayoutFor(glm::vec2 rectSize) const {
    CacheKey key = Key(rectSize);
    if (cached_ && key == cachedKey_) return layout_;
    TextStyle base = BaseStyle();
    base.color = Color::White();  // the graphic's colour multiplies in when drawn
    rich_ = ParseRichText(text, base, richText);

    TextLayoutOptions options;
    options.width = wrap ? rectSize.x : -1;
    options.lineSpacing = lineSpacing;
    appliedSize_ = fontSize;
    // sizeScale is a ratio to fontSize, so a zero size is left out.
    if (autoSize && fontSize > 0) {
        // The largest size between the limits whose layout fits the box,
        // preferring sizes that need no word split.
        auto fits = [&](float size) {
            options.sizeScale = size / fontSize;
            TextLayout trial = LayoutRichText(rich_, options);
            return trial.size.x <= rectSize.x + kFitSlack &&
                   trial.size.y <= rectSize.y + kFitSlack && !trial.brokeWord;
        };
        float low = std::min(minSize, maxSize), high = std::max(minSize, maxSize);
        if (fits(high)) {
            appliedSize_ = high;
        } else if (!fits(low)) {
            // Even the smallest size is too big: use it and let the text overflow.
            appliedSize_ = low;
        } else {
            // low always fits and high never does, so ending on low is sure to fit. Twelve
            // halvings bring a range of 10 to 50 down to about 0.01.
            for (int step = 0; step < kAutoSizeSteps; ++step) {
                float mid = (low + high) * 0.5f;
                (fits(mid) ? low : high) = mid;
            }
            appliedSize_ = low;
        }
        // The last trial may have left another scale in options.
        options.sizeScale = appliedSize_ / fontSize;
    }
    layout_ = LayoutRichText(rich_, options);
    cachedKey_ = std::move(key);
    cached_ = true;
    return layout_;
}

// Measures at fontSize, ignoring autoSize, and leaves the cache alone, so asking with another
// width does not throw away the layout being drawn.
glm::vec2 Text::PreferredSize(float widthLimit) const {
    TextStyle base = BaseStyle();
    RichText rich = ParseRichText(text, base, richText);
    TextLayoutOptions options;
    options.width = wrap ? widthLimit : -1;
    options.lineSpacing = lineSpacing;
    return LayoutRichText(rich, options).size;
}

void Text::Draw(DrawContext& context) {
    const Rect rect = context.LocalRect();
    const TextLayout& layout = LayoutFor(rect.Size());
    const float pixelScale = context.PixelScale();
    if (pixelScale <= 0 || layout.glyphs.empty()) return;
    const Color tintColor = DrawColor();
    glm::vec2 align = AnchorFractions(alignment);
    // y points up, so lines go down from top with negative offsets. A 40-high text centred in a
    // 100-high rect starts 30 below the upper edge; a text taller than the rect sticks out on both
    // sides.
    float top = rect.max.y - (rect.Height() - layout.size.y) * align.y;

    for (const TextLine& line : layout.lines) {
        // Later lines lie lower still, so the loop can stop. The first line is drawn even in a
        // rect too short for it.
        if (overflow == TextOverflow::Truncate && top + line.bottom < rect.min.y - kFitSlack &&
            &line != &layout.lines.front())
            break;
        float left = rect.min.x + (rect.Width() - line.width) * align.x;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            const LaidGlyph& g = layout.glyphs[i];
            const TextStyle& style = rich_.styles[g.style];
            Color c{style.color.r * tintColor.r, style.color.g * tintColor.g,
                    style.color.b * tintColor.b, style.color.a * tintColor.a};
            glm::vec2 pen{left + g.pen.x, top + g.pen.y};
            // The font is asked for at its size in pixels; the quad is scaled back to canvas units
            // below.
            float pixels = g.size * pixelScale;

            std::shared_ptr<Sprite> sprite;
            Font* font = nullptr;
            char32_t codepoint = g.codepoint;
            if (g.sprite >= 0) {
                sprite = Sprite::Find(rich_.sprites[size_t(g.sprite)]);
                // An unknown name leaves a gap: the pens after it are already set.
                if (!sprite) continue;
                if (!sprite->IsIcon()) {
                    // A picture: as tall as the ascent, standing on the baseline.
                    float height = MetricsOf(style, g.size).ascent;
                    // A 64 by 32 picture at an ascent of 12 is 24 wide. The floor of 1 avoids
                    // dividing by zero for an empty picture.
                    float width = height * sprite->Size().x / std::max(sprite->Size().y, 1.0f);
                    // Takes the graphic's tint but not the markup colour, so a picture keeps its
                    // own colours inside coloured text.
                    Color white{tintColor.r, tintColor.g, tintColor.b, tintColor.a};
                    context.Quad({pen, pen + glm::vec2(width, height)}, {0, 0, 1, 1}, white,
                                 DrawTexture{sprite.get(), nullptr});
                    continue;
                }
                font = Fonts::Icon(pixels);
                codepoint = sprite->IconCodepoint();
            } else {
                if (codepoint == ' ' || codepoint == '\n') continue;
                font = Fonts::Text(FontStyleOf(style), pixels);
            }
            if (!font) continue;
            const GlyphInfo& glyph = font->Glyph(codepoint);
            if (!glyph.visible) continue;
            // Bitmap offsets are pixels, y down from the baseline.
            glm::vec2 topLeft{pen.x + glyph.offset.x / pixelScale,
                              pen.y - glyph.offset.y / pixelScale};
            glm::vec2 size = glyph.size / pixelScale;
            Rect quad{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
            context.Quad(quad, glyph.uv, c, DrawTexture{nullptr, &font->Atlas()});
        }
    }
}

}  // namespace engine::ui
