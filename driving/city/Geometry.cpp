/*
 * Answers inside, distance and crossing questions about points and polygons on the ground plane,
 * supplies repeatable random values, and cuts polygons into triangles. Rng values depend on the
 * seed and on how many draws came before, so adding or removing a draw shifts all later ones.
 * Hash01 and ValueNoise keep no state and depend on their arguments alone.
 */
#include "driving/city/Geometry.h"

#include <algorithm>
#include <cmath>

namespace city {

// Counts the edges crossed by a ray from p towards +x; an odd count means inside, whichever way
// the polygon winds. An empty polygon gives false.
bool Contains(const Polygon& polygon, const glm::vec2& p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[j];
        // The strict comparison on both ends counts a corner shared by two edges once and skips
        // level edges, so the division never meets a.y == b.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float DistanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    glm::vec2 ab = b - a;
    float length2 = glm::dot(ab, ab);
    // A segment of zero length takes t = 0 and measures to a.
    float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The distance is unsigned, so a point inside gets a positive value too. An empty polygon gives
// 1e30.
float DistanceToEdge(const Polygon& polygon, const glm::vec2& p) {
    float best = 1e30f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        best = std::min(best, DistanceToSegment(p, polygon[j], polygon[i]));
    return best;
}

bool SegmentsCross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

uint32_t Rng::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

float Rng::Uniform() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding never
    // reaches 1.
    return float(Next() >> 8) * (1.0f / 16777216.0f);
}

int Rng::Int(int lo, int hi) {
    // Returns without a draw, so the sequence does not advance.
    if (hi <= lo) return lo;
    return lo + int(Next() % uint32_t(hi - lo + 1));
}

float Hash01(float x, float z, uint32_t salt) {
    uint32_t h = uint32_t(int32_t(std::floor(x * 16.0f))) * 73856093u ^
                 uint32_t(int32_t(std::floor(z * 16.0f))) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xFFFFFF) / 16777216.0f;
}

float ValueNoise(float x, float z, float scale, uint32_t salt) {
    float fx = x / scale, fz = z / scale;
    float ix = std::floor(fx), iz = std::floor(fz);
    float tx = fx - ix, tz = fz - iz;
    tx = tx * tx * (3 - 2 * tx);
    tz = tz * tz * (3 - 2 * tz);
    // Hash01 multiplies by 16, so dividing here gives each whole lattice point a cell of its own.
    auto corner = [&](float cx, float cz) { return Hash01(cx / 16.0f, cz / 16.0f, salt); };
    float a = corner(ix, iz), b = corner(ix + 1, iz);
    float c = corner(ix, iz + 1), d = corner(ix + 1, iz + 1);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
}

}  // namespace city

namespace city {

// The unit square (0,0), (1,0), (1,1), (0,1) gives {3,0,1, 1,2,3}: corner 0 is clipped first, then
// the last three corners are added.
std::vector<int> Triangulate(const Polygon& polygon) {
    std::vector<int> out;
    const int n = int(polygon.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++)
        area += Cross(polygon[size_t(j)], polygon[size_t(i)]);
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = area > 0 ? i : n - 1 - i;  // anticlockwise
    auto inside = [](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    int guard = 0;
    while (v.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            size_t ip = (i + v.size() - 1) % v.size(), in = (i + 1) % v.size();
            glm::vec2 a = polygon[size_t(v[ip])], b = polygon[size_t(v[i])],
                      c = polygon[size_t(v[in])];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex
            bool ear = true;
            for (size_t k = 0; k < v.size() && ear; ++k) {
                if (k == ip || k == i || k == in) continue;
                if (inside(polygon[size_t(v[k])], a, b, c)) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {v[ip], v[i], v[in]});
            v.erase(v.begin() + long(i));
            clipped = true;
            break;
        }
        // With no ear left, the triangles found so far are returned, fewer than n - 2.
        if (!clipped) break;
    }
    if (v.size() == 3) out.insert(out.end(), {v[0], v[1], v[2]});
    return out;
}

}  // namespace city
