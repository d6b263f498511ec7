/*
 * Keeps a grid of cells over the ground, one byte each, set once something has been placed there.
 * Marking and testing share the same walk: a shape's bounding box is turned into a range of cells,
 * clamped to the grid, and a cell counts as covered when its centre lies inside the shape. The
 * Mark methods set the bytes that QuadFree, DiscFree and Taken read, so a placement shows up only
 * in tests made after it is marked.
 */
#include "driving/city/Occupancy.h"

#include <algorithm>
#include <cmath>

#include "driving/city/Geometry.h"

namespace city {

// The extra column and row give a point exactly on `max` a cell of its own: 100 m at a cell of 1 m
// makes 101 cells.
Occupancy::Occupancy(glm::vec2 min, glm::vec2 max, float cell)
    : min_(min),
      cell_(cell),
      w_(int((max.x - min.x) / cell) + 1),
      h_(int((max.y - min.y) / cell) + 1),
      taken_(size_t(w_ * h_), 0) {}

template <class F>
void Occupancy::ForQuadCells(const glm::vec2 quad[4], F f) const {
    glm::vec2 lo = glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3]));
    glm::vec2 hi = glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]));
    // Clamping drops whatever lies off the grid; a quad wholly past an edge leaves an empty range
    // and `f` is not called.
    int x0 = std::max(0, int((lo.x - min_.x) / cell_)),
        x1 = std::min(w_ - 1, int((hi.x - min_.x) / cell_));
    int z0 = std::max(0, int((lo.y - min_.y) / cell_)),
        z1 = std::min(h_ - 1, int((hi.y - min_.y) / cell_));
    Polygon polygon(quad, quad + 4);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 c = min_ + (glm::vec2(x, z) + 0.5f) * cell_;
            // The callback returns false to end the walk, which lets QuadFree stop at the first
            // taken cell.
            if (Contains(polygon, c))
                if (!f(x, z)) return;
        }
}

bool Occupancy::QuadFree(const glm::vec2 quad[4]) const {
    bool free = true;
    ForQuadCells(quad, [&](int x, int z) {
        if (taken_[size_t(Index(x, z))]) free = false;
        return free;
    });
    return free;
}

void Occupancy::MarkQuad(const glm::vec2 quad[4]) {
    auto& taken = taken_;
    int w = w_;
    ForQuadCells(quad, [&](int x, int z) {
        taken[size_t(z * w + x)] = 1;
        return true;
    });
}

template <class F>
void Occupancy::ForDiscCells(glm::vec2 centre, float radius, F f) const {
    int x0 = std::max(0, int((centre.x - radius - min_.x) / cell_));
    int x1 = std::min(w_ - 1, int((centre.x + radius - min_.x) / cell_));
    int z0 = std::max(0, int((centre.y - radius - min_.y) / cell_));
    int z1 = std::min(h_ - 1, int((centre.y + radius - min_.y) / cell_));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 c = min_ + (glm::vec2(x, z) + 0.5f) * cell_;
            if (glm::length(c - centre) <= radius)
                if (!f(x, z)) return;
        }
}

bool Occupancy::DiscFree(glm::vec2 centre, float radius) const {
    bool free = true;
    ForDiscCells(centre, radius, [&](int x, int z) {
        if (taken_[size_t(Index(x, z))]) free = false;
        return free;
    });
    return free;
}

void Occupancy::MarkDisc(glm::vec2 centre, float radius) {
    ForDiscCells(centre, radius, [&](int x, int z) {
        taken_[size_t(Index(x, z))] = 1;
        return true;
    });
}

void Occupancy::MarkPolygon(const std::vector<glm::vec2>& polygon) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : polygon)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    int x0 = std::max(0, int((lo.x - min_.x) / cell_)),
        x1 = std::min(w_ - 1, int((hi.x - min_.x) / cell_));
    int z0 = std::max(0, int((lo.y - min_.y) / cell_)),
        z1 = std::min(h_ - 1, int((hi.y - min_.y) / cell_));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (Contains(polygon, min_ + (glm::vec2(x, z) + 0.5f) * cell_))
                taken_[size_t(Index(x, z))] = 1;
}

bool Occupancy::Taken(glm::vec2 p) const {
    int x = int((p.x - min_.x) / cell_), z = int((p.y - min_.y) / cell_);
    // Off the grid counts as taken here, whereas the quad and disc tests skip such cells.
    if (x < 0 || z < 0 || x >= w_ || z >= h_) return true;
    return taken_[size_t(Index(x, z))] != 0;
}

}  // namespace city
