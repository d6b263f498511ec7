#pragma once
// The batched 2D layer that the UI draws through: textured, coloured quads
// and convex polygons in window pixels (origin top-left, y down), each clipped
// to an optional rectangle on the CPU, so changing clips never breaks a
// batch. Only a change of texture starts a new draw call. Text is placed by a
// Font and drawn from its glyph atlas. Needs a current GL context.

#include "engine/render/Font.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamGeometry.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom();
    }
    UiRect Intersect(const UiRect& other) const;
};

struct UiVertex {
    glm::vec2 position;  // pixels
    glm::vec2 uv{0.0f};
    glm::u8vec4 colour{255};  // sRGB and straight alpha
};

class UiBatch {
public:
    static std::unique_ptr<UiBatch> Create();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    /// Starts a layer over a target of this size in pixels.
    void Begin(int width, int height);
    /// A rectangle; uv is u0, v0, u1, v1 (v down). No texture draws flat colour.
    void Quad(const UiRect& rect, const glm::u8vec4& colour, const Texture* texture = nullptr,
              const glm::vec4& uv = {0, 0, 1, 1}, const UiRect* clip = nullptr);
    /// A convex polygon, vertices in order; for rotated, radial and sliced shapes.
    void Polygon(std::span<const UiVertex> vertices, const Texture* texture = nullptr,
                 const UiRect* clip = nullptr);
    /// Text with its first baseline starting at `origin`; returns the pen's end.
    glm::vec2 Text(Font& font, glm::vec2 origin, std::string_view utf8, const glm::u8vec4& colour,
                   const UiRect* clip = nullptr);
    /// Draws everything since Begin.
    void End();

    int DrawCalls() const { return drawCalls_; }
    size_t TriangleCount() const { return triangles_; }

private:
    struct Run {
        const Texture* texture;
        size_t firstIndex;
        size_t indexCount;
    };
    UiBatch() = default;
    bool Build();
    void Emit(std::span<const UiVertex> polygon, const Texture* texture);

    ShaderProgram program_;
    std::unique_ptr<Texture> white_;
    StreamGeometry geometry_;
    int width_ = 0, height_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<UiVertex> scratch_[2];
    std::vector<PlacedGlyph> glyphs_;
    int drawCalls_ = 0;
    size_t triangles_ = 0;
};

}  // namespace engine
