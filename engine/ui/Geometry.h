#pragma once
// Plane geometry of the interface: axis-aligned rectangles and 2D affine maps.
// Canvas space has its origin at the bottom-left corner and y pointing up,
// like the anchors; screen space is the same in pixels.

#include <glm/glm.hpp>

#include <algorithm>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) {
        return {position, position + size};
    }

    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// The point at fractions (0..1, 0..1) across the rectangle.
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }

    Rect Intersect(const Rect& other) const {
        Rect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    Rect Inset(float left, float bottom, float right, float top) const {
        return {{min.x + left, min.y + bottom}, {max.x - right, max.y - top}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// p -> linear * p + offset.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0.0f};

    static Affine2 Translation(glm::vec2 t) { return {glm::mat2(1.0f), t}; }
    static Affine2 Scale(glm::vec2 s) { return {glm::mat2(s.x, 0, 0, s.y), glm::vec2(0)}; }

    glm::vec2 Apply(glm::vec2 p) const { return linear * p + offset; }
    glm::vec2 ApplyVector(glm::vec2 v) const { return linear * v; }

    Affine2 Inverse() const {
        glm::mat2 inv = glm::inverse(linear);
        return {inv, -(inv * offset)};
    }
    /// This map after `inner`: (a * b)(p) = a(b(p)).
    friend Affine2 operator*(const Affine2& a, const Affine2& b) {
        return {a.linear * b.linear, a.linear * b.offset + a.offset};
    }
    /// True when the map keeps rectangles axis-aligned (no rotation or shear).
    bool AxisAligned() const {
        return std::abs(linear[0][1]) < 1e-6f && std::abs(linear[1][0]) < 1e-6f;
    }

    /// Bounds of a mapped rectangle.
    Rect Bounds(const Rect& r) const {
        glm::vec2 a = Apply(r.min), b = Apply({r.max.x, r.min.y});
        glm::vec2 c = Apply(r.max), d = Apply({r.min.x, r.max.y});
        return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    }
};

}  // namespace engine::ui
