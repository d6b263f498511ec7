/*
 * Turns shapes in local units into screen-space polygons stored in one shared vertex array. A
 * context applies the transform, group opacity and clip, then the list appends the vertices and
 * records their range.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void DrawList::Add(std::span<const UiVertex> polygon, DrawTexture texture, const Rect* clip) {
    if (polygon.size() < 3) return;
    DrawPolygon p;
    p.first = uint32_t(vertices.size());
    p.count = uint32_t(polygon.size());
    p.texture = texture;
    // The rectangle is copied, so the caller's clip need not outlive this call.
    if (clip) {
        p.clipped = true;
        p.clip = *clip;
    }
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    polygons.push_back(p);
}

float DrawList::Area() const {
    float area = 0;
    for (const DrawPolygon& p : polygons) {
        float twice = 0;
        for (uint32_t i = 0; i < p.count; ++i) {
            glm::vec2 a = vertices[p.first + i].position;
            glm::vec2 b = vertices[p.first + (i + 1) % p.count].position;
            // The shoelace sum gives twice the signed area; its sign depends on the winding, hence
            // the absolute value below.
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

float DrawContext::PixelScale() const {
    // The determinant is the area scale, so its root averages uneven axes: 2 by 8 gives 4.
    return std::sqrt(std::abs(glm::determinant(toScreen_.linear)));
}

glm::u8vec4 DrawContext::ToBytes(Color c) const {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha_)};
}

void DrawContext::Quad(const Rect& local, const glm::vec4& uv, Color color, DrawTexture texture) {
    if (local.Empty()) return;
    const glm::vec2 corners[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    // Corners run from the bottom left with y up, while v runs down, so the bottom corners take
    // uv.w.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    Polygon(corners, uvs, color, texture);
}

void DrawContext::Polygon(std::span<const glm::vec2> local, std::span<const glm::vec2> uv,
                          Color color, DrawTexture texture) {
    // Fully transparent shapes add no vertices. The uv span must be at least as long as local,
    // since both are read by the same index.
    if (color.a * alpha_ <= 0.0f || local.size() < 3) return;
    // Up to 16 corners stay on the stack; only larger polygons allocate.
    UiVertex buffer[16];
    std::vector<UiVertex> large;
    UiVertex* out = buffer;
    if (local.size() > std::size(buffer)) {
        large.resize(local.size());
        out = large.data();
    }
    glm::u8vec4 bytes = ToBytes(color);
    for (size_t i = 0; i < local.size(); ++i)
        out[i] = UiVertex{toScreen_.Apply(local[i]), uv[i], bytes};
    list_.Add({out, local.size()}, texture, clip_);
}

}  // namespace engine::ui
