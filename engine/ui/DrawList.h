#pragma once
// What the interface draws in one frame, before it meets the GPU: convex
// polygons in screen space (pixels, bottom-left origin), each with the texture
// it samples and an optional clip rectangle. Building it needs no GL context,
// so layout and shapes can be checked by tests; UiPainter sends it to the
// renderer's 2D layer.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GlyphAtlas;
}

namespace engine::ui {

class Sprite;

/// A sprite's picture, the font atlas, or nothing (flat colour).
struct DrawTexture {
    const Sprite* sprite = nullptr;
    GlyphAtlas* atlas = nullptr;
};

struct DrawPolygon {
    uint32_t first = 0;  // into DrawList::vertices
    uint32_t count = 0;
    DrawTexture texture;
    bool clipped = false;
    Rect clip;  // screen space
};

class DrawList {
public:
    std::vector<UiVertex> vertices;  // positions in screen space; uv with v down
    std::vector<DrawPolygon> polygons;

    void Clear() {
        vertices.clear();
        polygons.clear();
    }
    void Add(std::span<const UiVertex> polygon, DrawTexture texture, const Rect* clip);
    /// Area covered, in square pixels, summed over polygons; for tests.
    float Area() const;
};

/// Where one graphic draws: its rectangle, the map to the screen, the opacity
/// of the canvas groups above it and the clip of the masks above it.
class DrawContext {
public:
    DrawContext(DrawList& list, const Rect& rect, const Affine2& toScreen, float alpha,
                const Rect* clip)
        : list_(list), rect_(rect), toScreen_(toScreen), alpha_(alpha), clip_(clip) {}

    const Rect& LocalRect() const { return rect_; }
    const Affine2& ToScreen() const { return toScreen_; }
    /// Screen pixels per local unit, for picking glyph sizes.
    float PixelScale() const;

    /// A rectangle in local units; uv is u0, v0 (top), u1, v1 (bottom).
    void Quad(const Rect& local, const glm::vec4& uv, Color color, DrawTexture texture = {});
    /// A convex polygon in local units, with one uv per corner.
    void Polygon(std::span<const glm::vec2> local, std::span<const glm::vec2> uv, Color color,
                 DrawTexture texture = {});

private:
    glm::u8vec4 ToBytes(Color color) const;

    DrawList& list_;
    Rect rect_;
    Affine2 toScreen_;
    float alpha_;
    const Rect* clip_;
};

}  // namespace engine::ui
