/*
 * Shapes are collected on the CPU between Begin and End, then sent to the GPU in one upload. Quad,
 * Polygon and Text clip their input and pass it to Emit, which appends vertices and indices and
 * extends the current run or opens a new one when the texture changes. End draws the runs in the
 * order they were added, so later shapes cover earlier ones. Textures are held as raw pointers and
 * must outlive End.
 */
#include "engine/render/UiBatch.h"

#include "engine/render/RenderShaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// UI attribute slots: the UI program has its own small layout.
constexpr unsigned kUiPosition = 0, kUiUv = 1, kUiColour = 2;

// Sutherland-Hodgman against one edge: keeps the side where inside(v) >= 0.
template <class Inside>
void ClipEdge(const std::vector<UiVertex>& in, std::vector<UiVertex>& out, Inside inside) {
    // `in` and `out` must be different vectors, because the output is emptied first. Empty input
    // skips the loop and gives empty output.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % in.size()];
        const float da = inside(a.position), db = inside(b.position);
        if (da >= 0) out.push_back(a);
        // The edge crosses the border, so a vertex is added at the crossing. One distance is
        // negative and the other is not, so da - db cannot be zero: distances 2 and -6 give t = 2
        // / 8 = 0.25.
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            UiVertex v;
            v.position = glm::mix(a.position, b.position, t);
            v.uv = glm::mix(a.uv, b.uv, t);
            // The cast to bytes truncates, so adding a half rounds to nearest: 127.5 becomes 128,
            // while 255.5 still ends as 255.
            v.colour = glm::u8vec4(glm::mix(glm::vec4(a.colour), glm::vec4(b.colour), t) + 0.5f);
            out.push_back(v);
        }
    }
}

}  // namespace

UiRect UiRect::Intersect(const UiRect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
    // Rectangles that do not overlap give a zero size, never a negative one: spans 0..10 and
    // 20..30 yield 10 - 20 = -10, raised to 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

std::unique_ptr<UiBatch> UiBatch::Create() {
    std::unique_ptr<UiBatch> batch(new UiBatch());
    if (!batch->Build()) return nullptr;
    return batch;
}

UiBatch::~UiBatch() = default;

bool UiBatch::Build() {
    if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
    // Emit puts this single white texel in place of a null texture, so flat shapes go through the
    // same program as textured ones.
    Image white(1, 1);
    white.Set(0, 0, {255, 255, 255, 255});
    white_ = std::make_unique<Texture>(white, TextureOptions{.mipmaps = false, .srgb = false});
    using C = StreamGeometry::Component;
    geometry_.Build(sizeof(UiVertex), {{kUiPosition, 2, C::Float, offsetof(UiVertex, position)},
                                       {kUiUv, 2, C::Float, offsetof(UiVertex, uv)},
                                       {kUiColour, 4, C::Unorm8, offsetof(UiVertex, colour)}});
    return true;
}

void UiBatch::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    drawCalls_ = 0;
    triangles_ = 0;
}

void UiBatch::Quad(const UiRect& r, const glm::u8vec4& colour, const Texture* texture,
                   const glm::vec4& uv, const UiRect* clip) {
    if (!clip) {  // the common case needs no clipping work
        const UiVertex corners[4] = {{{r.x, r.y}, {uv.x, uv.y}, colour},
                                     {{r.Right(), r.y}, {uv.z, uv.y}, colour},
                                     {{r.Right(), r.Bottom()}, {uv.z, uv.w}, colour},
                                     {{r.x, r.Bottom()}, {uv.x, uv.w}, colour}};
        Emit(corners, texture);
        return;
    }
    // An axis-aligned quad clips to another quad; uvs shrink in proportion.
    const UiRect c = r.Intersect(*clip);
    // Leaving here also keeps a zero r.w or r.h out of the divisions below.
    if (c.w <= 0 || c.h <= 0 || r.w <= 0 || r.h <= 0) return;
    // For a quad at x = 100 that is 50 wide, a clip starting at 110 moves the left u a fifth of
    // the way from uv.x to uv.z.
    auto u = [&](float x) { return glm::mix(uv.x, uv.z, (x - r.x) / r.w); };
    auto v = [&](float y) { return glm::mix(uv.y, uv.w, (y - r.y) / r.h); };
    const UiVertex corners[4] = {{{c.x, c.y}, {u(c.x), v(c.y)}, colour},
                                 {{c.Right(), c.y}, {u(c.Right()), v(c.y)}, colour},
                                 {{c.Right(), c.Bottom()}, {u(c.Right()), v(c.Bottom())}, colour},
                                 {{c.x, c.Bottom()}, {u(c.x), v(c.Bottom())}, colour}};
    Emit(corners, texture);
}

void UiBatch::Polygon(std::span<const UiVertex> vertices, const Texture* texture,
                      const UiRect* clip) {
    if (vertices.size() < 3) return;
    if (!clip) {
        Emit(vertices, texture);
        return;
    }
    // The two buffers swap roles on each pass, and after four edges, an even number, the result is
    // back in `a`. They are members so their storage is reused between calls.
    auto& a = scratch_[0];
    auto& b = scratch_[1];
    a.assign(vertices.begin(), vertices.end());
    const UiRect c = *clip;
    ClipEdge(a, b, [&](glm::vec2 p) { return p.x - c.x; });
    ClipEdge(b, a, [&](glm::vec2 p) { return c.Right() - p.x; });
    ClipEdge(a, b, [&](glm::vec2 p) { return p.y - c.y; });
    ClipEdge(b, a, [&](glm::vec2 p) { return c.Bottom() - p.y; });
    if (a.size() >= 3) Emit(a, texture);
}

glm::vec2 UiBatch::Text(Font& font, glm::vec2 origin, std::string_view utf8,
                        const glm::u8vec4& colour, const UiRect* clip) {
    glyphs_.clear();
    const glm::vec2 end = font.Layout(utf8, origin, glyphs_);
    const Texture& atlas = font.Atlas().GetTexture();
    // All glyphs share the atlas texture, so one string opens at most one run.
    for (const auto& g : glyphs_) {
        Quad({g.min.x, g.min.y, g.max.x - g.min.x, g.max.y - g.min.y}, colour, &atlas, g.uv, clip);
    }
    return end;
}

void UiBatch::Emit(std::span<const UiVertex> polygon, const Texture* texture) {
    if (!texture) texture = white_.get();
    // Only the last run is compared. Textures A, B, A make three runs, because joining the two A
    // runs would change what covers what.
    if (runs_.empty() || runs_.back().texture != texture) {
        runs_.push_back({texture, indices_.size(), 0});
    }
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Indices count from the start of the shared vertex list: a quad with base 8 gives 8, 9, 10
    // and 8, 10, 11.
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {  // a fan: the polygon is convex
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
    // The subtraction is unsigned, so callers must pass at least three vertices; both Polygon
    // paths check this.
    runs_.back().indexCount += (polygon.size() - 2) * 3;
}

void UiBatch::End() {
    // An empty layer returns before any GL state is touched.
    if (indices_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours have straight alpha, but the alpha channel uses GL_ONE so that an opaque target
    // stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", glm::vec2(width_, height_));
    program_.Set("uTexture", 0);
    geometry_.Upload(vertices_, indices_);
    for (const Run& run : runs_) {
        run.texture->Bind(0);
        program_.Set("uSrgbTexture", run.texture->Srgb() ? 1 : 0);
        // With an index buffer bound, the last argument is a byte offset: a run starting at index
        // 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
        ++drawCalls_;
        triangles_ += run.indexCount / 3;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
