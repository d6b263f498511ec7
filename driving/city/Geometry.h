#pragma once
// Plane geometry on the ground (x, z) that the city generator shares: polygon
// tests, distances to segments, and the seeded random numbers of a bake.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "driving/city/CityPlan.h"

namespace city {

inline glm::vec2 Flat(const glm::vec3& p) {
    return {p.x, p.z};
}
inline glm::vec2 Perp(const glm::vec2& d) {
    return {d.y, -d.x};  // the right-hand side of a heading d (x east, z north)
}
inline float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

bool Contains(const Polygon& polygon, const glm::vec2& p);
float DistanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b);
/// Distance to the nearest edge of the polygon.
float DistanceToEdge(const Polygon& polygon, const glm::vec2& p);
/// Whether two segments cross (touching ends do not count).
bool SegmentsCross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d);

/// Small, fast and the same on every machine, so a plan always bakes alike.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next();
    float Uniform();  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    int Int(int lo, int hi);  // [lo, hi]
    bool Chance(float p) { return Uniform() < p; }

private:
    uint64_t state_;
};

/// A repeatable hash of a position to [0, 1), for values that must not depend on order.
float Hash01(float x, float z, uint32_t salt = 0);
/// Smooth value noise in [0, 1] with features of `scale` metres.
float ValueNoise(float x, float z, float scale, uint32_t salt = 0);

}  // namespace city

namespace city {
/// Triangles of a simple polygon by ear clipping, as index triples.
std::vector<int> Triangulate(const Polygon& polygon);
}  // namespace city
