#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Fields.h"
#include "engine/render/Font.h"
#include "engine/ui/Fonts.h"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kIconFill = 0.9f;  // share of the smaller side an icon glyph takes

// The unit-square direction at an angle, pushed out to the square's edge.
glm::vec2 SquareEdge(float radians) {
    glm::vec2 d{std::cos(radians), std::sin(radians)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// The part of a rectangle that a straight fill covers.
Rect LinearPart(const Rect& rect, FillMethod method, int origin, float amount) {
    Rect part = rect;
    bool fromFar = origin == 1;  // Right, or Top
    int axis = method == FillMethod::Horizontal ? 0 : 1;
    float length = rect.Size()[axis] * std::clamp(amount, 0.0f, 1.0f);
    if (fromFar)
        part.min[axis] = rect.max[axis] - length;
    else
        part.max[axis] = rect.min[axis] + length;
    return part;
}

glm::vec2 UvAt(const Rect& rect, glm::vec2 p) {
    glm::vec2 f = (p - rect.min) / glm::max(rect.Size(), glm::vec2(1e-6f));
    return {f.x, 1.0f - f.y};
}

}  // namespace

void Image::Fields(FieldList& field) {
    Graphic::Fields(field);
    field("sprite", sprite);
    field("icon", icon);
    field("imageType", type);  // "type" names the component in content
    field("fillMethod", fillMethod);
    field("fillOrigin", fillOrigin);
    field("fillAmount", fillAmount);
    field("fillClockwise", fillClockwise);
    field("fillCenter", fillCenter);
    field("preserveAspect", preserveAspect);
    field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void Image::SetIcon(const std::string& name) {
    sprite = nullptr;
    icon = name;
}

const Sprite* Image::DrawnSprite() const {
    if (sprite) return sprite.get();
    if (icon.empty()) return nullptr;
    if (icon != iconSpriteName_) {
        iconSprite_ = Sprite::Icon(icon);
        iconSpriteName_ = icon;
    }
    return iconSprite_.get();
}

glm::vec2 Image::PreferredSize(float) const {
    const Sprite* s = DrawnSprite();
    if (!s || s->IsIcon()) return {0, 0};
    return s->Size() / std::max(s->pixelsPerUnit, 1e-4f);
}

void Image::Draw(DrawContext& context) {
    const Sprite* s = DrawnSprite();
    if (s && s->IsIcon()) {
        DrawIcon(context, *s);
        return;
    }
    DrawTexture texture{s, nullptr};
    Rect rect = context.LocalRect();
    bool bordered = s && s->border != glm::vec4(0);
    if (type == ImageType::Sliced && bordered) {
        DrawSliced(context, *s, texture, rect);
        return;
    }
    // A straight fill of a bordered sprite (a rounded bar) slices the part it
    // covers, so the bar's ends keep their shape at any length.
    if (type == ImageType::Filled && bordered && fillMethod != FillMethod::Radial360) {
        if (fillAmount > 0 && !rect.Empty())
            DrawSliced(context, *s, texture, LinearPart(rect, fillMethod, fillOrigin, fillAmount));
        return;
    }
    if (preserveAspect && s && s->Size().x > 0 && s->Size().y > 0) {
        float aspect = s->Size().x / s->Size().y;
        glm::vec2 size = rect.Size();
        glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                    : glm::vec2(size.x, size.x / aspect);
        glm::vec2 centre = rect.Center();
        rect = {centre - fitted * 0.5f, centre + fitted * 0.5f};
    }
    if (type == ImageType::Filled) {
        DrawFilled(context, rect, texture);
        return;
    }
    context.Quad(rect, {0, 0, 1, 1}, DrawColor(), texture);
}

void Image::DrawIcon(DrawContext& context, const Sprite& s) {
    Rect rect = context.LocalRect();
    float pixelScale = context.PixelScale();
    float side = std::min(rect.Width(), rect.Height()) * kIconFill;
    Font* font = Fonts::Icon(side * pixelScale);
    if (!font || pixelScale <= 0) return;
    const GlyphInfo& glyph = font->Glyph(s.IconCodepoint());
    if (!glyph.visible) return;
    // The glyph's bitmap, in local units, centred and shrunk to fit if needed.
    glm::vec2 size = glyph.size / pixelScale;
    float fit = std::min({1.0f, rect.Width() / size.x, rect.Height() / size.y});
    size *= fit;
    glm::vec2 centre = rect.Center();
    Rect quad{centre - size * 0.5f, centre + size * 0.5f};
    if (type == ImageType::Filled) {
        DrawFilled(context, quad, DrawTexture{nullptr, &font->Atlas()});
        return;
    }
    context.Quad(quad, glyph.uv, DrawColor(), DrawTexture{nullptr, &font->Atlas()});
}

void Image::DrawSliced(DrawContext& context, const Sprite& s, DrawTexture texture,
                       const Rect& rect) {
    glm::vec2 texels = glm::max(s.Size(), glm::vec2(1));
    float unitsPerTexel = 1.0f / std::max(s.pixelsPerUnit * pixelsPerUnitMultiplier, 1e-4f);
    // Borders in local units: left, bottom, right, top. When the rectangle is
    // smaller than two opposite borders, all four shrink by the same factor,
    // so rounded corners stay round.
    glm::vec4 b = s.border * unitsPerTexel;
    float shrink = 1.0f;
    if (b.x + b.z > rect.Width()) shrink = std::min(shrink, rect.Width() / (b.x + b.z));
    if (b.y + b.w > rect.Height()) shrink = std::min(shrink, rect.Height() / (b.y + b.w));
    b *= shrink;
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    const float us[4] = {0, s.border.x / texels.x, 1 - s.border.z / texels.x, 1};
    // v runs down the picture: the bottom row of cells is at the picture's end.
    const float vs[4] = {1, 1 - s.border.y / texels.y, s.border.w / texels.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect cell{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            context.Quad(cell, {us[col], vs[row + 1], us[col + 1], vs[row]}, DrawColor(), texture);
        }
    }
}

void Image::DrawFilled(DrawContext& context, const Rect& rect, DrawTexture texture) {
    // Icons sample a glyph's part of the atlas: map the unit square onto it.
    glm::vec4 uvBox{0, 0, 1, 1};
    if (texture.atlas) {
        Font* font = Fonts::Icon(std::min(rect.Width(), rect.Height()) * context.PixelScale());
        if (font && DrawnSprite()) uvBox = font->Glyph(DrawnSprite()->IconCodepoint()).uv;
    }
    Color c = DrawColor();
    FillPolygons(
        rect, fillMethod, fillOrigin, fillAmount, fillClockwise,
        [&](std::span<const glm::vec2> points) {
            glm::vec2 uv[8];
            for (size_t i = 0; i < points.size() && i < 8; ++i) {
                glm::vec2 unit = UvAt(rect, points[i]);
                uv[i] = {glm::mix(uvBox.x, uvBox.z, unit.x), glm::mix(uvBox.y, uvBox.w, unit.y)};
            }
            context.Polygon(points, {uv, points.size()}, c, texture);
        });
}

void Image::FillPolygons(const Rect& rect, FillMethod method, int origin, float amount,
                         bool clockwise,
                         const std::function<void(std::span<const glm::vec2>)>& polygon) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.Empty()) return;
    if (method != FillMethod::Radial360) {
        Rect part = LinearPart(rect, method, origin, amount);
        const glm::vec2 corners[4] = {
            part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
        polygon(corners);
        return;
    }
    // Radial: a pie from the centre, swept from the origin edge. The sweep is
    // split at the square's corners so each piece is a convex triangle.
    static constexpr float kStartAngle[4] = {-90, 0, 90, 180};  // degrees, by origin
    float start = kStartAngle[std::clamp(origin, 0, 3)] * kPi / 180;
    float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    glm::vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
    auto at = [&](float a) { return centre + SquareEdge(a) * half; };

    float a = start;
    float end = start + sweep;
    float step = clockwise ? -1.0f : 1.0f;
    while ((end - a) * step > 1e-6f) {
        // The next corner of the square (at 45 + 90k degrees) in the sweep's direction.
        float quarter = kPi / 2;
        float k = (a - kPi / 4) / quarter;
        float nextCorner =
            (step > 0 ? std::floor(k + 1e-4f) + 1 : std::ceil(k - 1e-4f) - 1) * quarter + kPi / 4;
        float next = step > 0 ? std::min(nextCorner, end) : std::max(nextCorner, end);
        const glm::vec2 triangle[3] = {centre, at(a), at(next)};
        polygon(triangle);
        a = next;
    }
}

}  // namespace engine::ui
