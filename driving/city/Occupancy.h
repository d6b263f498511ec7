#pragma once
// A coarse map of ground already taken (roads, junctions, buildings, props),
// so that what is placed later keeps clear of what came first.

#include <vector>

#include <glm/glm.hpp>

namespace city {

class Occupancy {
public:
    Occupancy(glm::vec2 min, glm::vec2 max, float cell = 1.0f);

    /// Whether any cell under the convex quad (corners in order) is taken.
    bool QuadFree(const glm::vec2 quad[4]) const;
    void MarkQuad(const glm::vec2 quad[4]);
    bool DiscFree(glm::vec2 centre, float radius) const;
    void MarkDisc(glm::vec2 centre, float radius);
    void MarkPolygon(const std::vector<glm::vec2>& polygon);
    bool Taken(glm::vec2 p) const;

private:
    template <class F>
    void ForQuadCells(const glm::vec2 quad[4], F f) const;
    template <class F>
    void ForDiscCells(glm::vec2 centre, float radius, F f) const;
    int Index(int x, int z) const { return z * w_ + x; }

    glm::vec2 min_;
    float cell_;
    int w_, h_;
    std::vector<unsigned char> taken_;
};

}  // namespace city
