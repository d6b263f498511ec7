#pragma once
// An axis-aligned box: the bounds of meshes and draws, used for culling,
// shadow fitting, levels of detail and visibility queries.

#include <glm/glm.hpp>

#include <limits>

namespace engine {

struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    Aabb() = default;
    Aabb(const glm::vec3& lo, const glm::vec3& hi) : min(lo), max(hi) {}

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(max - min) * 0.5f; }

    void Add(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Aabb& other) {
        if (other.Empty()) return;
        Add(other.min);
        Add(other.max);
    }
    Aabb Grown(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    /// Distance from a point to the box; 0 inside.
    float Distance(const glm::vec3& p) const {
        return glm::length(glm::max(glm::max(min - p, p - max), glm::vec3(0.0f)));
    }

    /// The box around this box after a transform.
    Aabb Transformed(const glm::mat4& m) const {
        if (Empty()) return {};
        // Arvo's method: each output extent takes the larger product per axis.
        glm::vec3 lo(m[3]), hi(m[3]);
        for (int col = 0; col < 3; ++col) {
            for (int row = 0; row < 3; ++row) {
                float a = m[col][row] * min[col];
                float b = m[col][row] * max[col];
                lo[row] += glm::min(a, b);
                hi[row] += glm::max(a, b);
            }
        }
        return {lo, hi};
    }
};

}  // namespace engine
