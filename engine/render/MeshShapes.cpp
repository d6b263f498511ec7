/*
 * Generates the vertices, normals, uvs and indices of simple shapes directly from formulas.
 * Vertices are laid out in a regular order first, and the index loops then rely on that order to
 * find neighbours. Where a surface has a hard edge or a uv seam, positions are repeated so that
 * each side keeps its own normal or uv. The cylinder and the cone share one frustum builder.
 */
#include "engine/render/MeshShapes.h"

#include <glm/gtc/constants.hpp>

namespace engine {

// Each face gets four vertices of its own, 24 in all, because corners shared between faces could
// hold only one normal.
MeshData MakeBox(const glm::vec3& size) {
    MeshData m;
    const glm::vec3 h = size * 0.5f;
    // Triangles of every shape wind counter-clockwise as seen from outside.
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const auto& n : normals) {
        // Any axis not parallel to the normal will do; the Y faces need X, as their normal is Y
        // itself.
        glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<uint32_t>(m.positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // The sum is a corner of a cube reaching from -1 to 1, scaled by the half size. For
            // size (2, 4, 6), the first corner of the +X face is (1, -1, -1) * (1, 2, 3) = (1, -2,
            // -3).
            m.positions.push_back((n + u * c.x + v * c.y) * h);
            m.normals.push_back(n);
            m.uvs.push_back(c * 0.5f + 0.5f);
        }
        // Since u x v equals n, the corners run the opposite way to the winding needed here, so
        // each triangle lists them in reverse.
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    return m;
}

MeshData MakePlane(float sizeX, float sizeZ, int cells) {
    MeshData m;
    // At least one cell, which also keeps the divisions below from dividing by zero.
    cells = glm::max(cells, 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            glm::vec2 t(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
            m.positions.push_back({(t.x - 0.5f) * sizeX, 0.0f, (t.y - 0.5f) * sizeZ});
            m.normals.push_back({0, 1, 0});
            m.uvs.push_back(t);
        }
    }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            // Corners of one cell, with c and d one row further along Z. With 2 cells a row holds
            // 3 vertices, so cell (1, 1) uses 4, 5, 7 and 8.
            uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
    }
    return m;
}

// Rows run from the top pole down, and both counts must be above zero because they are divisors.
// The default 16 by 12 gives 17 * 13 = 221 vertices.
MeshData MakeSphere(float radius, int segments, int rings) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = glm::pi<float>() * r / rings;
        // Exact poles, so the triangles that meet there are exactly degenerate.
        const float ring = (r == 0 || r == rings) ? 0.0f : glm::sin(phi);
        const float height = r == 0 ? 1.0f : r == rings ? -1.0f : glm::cos(phi);
        // The last column repeats the first position with u = 1, so the texture doesn't run
        // backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float theta = glm::two_pi<float>() * s / segments;
            glm::vec3 n(ring * glm::cos(theta), height, ring * glm::sin(theta));
            m.positions.push_back(n * radius);
            m.normals.push_back(n);
            m.uvs.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / rings});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    }
    return m;
}

// A solid of revolution about Y whose radius runs straight from `bottom` at
// the base to `top` at the head; a head of radius 0 gets no cap.
MeshData MakeFrustum(float bottom, float top, float height, int segments) {
    MeshData m;
    const float h = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        float theta = glm::two_pi<float>() * s / segments;
        // For a cone of radius 1 and height 1, the normal at angle 0 becomes (0.71, 0.71, 0).
        glm::vec3 ring(glm::cos(theta), 0, glm::sin(theta));
        // The side leans in by bottom - top over the height.
        glm::vec3 n = glm::normalize(ring * height + glm::vec3(0, bottom - top, 0));
        float u = static_cast<float>(s) / segments;
        m.positions.push_back(ring * bottom + glm::vec3(0, -h, 0));
        m.positions.push_back(ring * top + glm::vec3(0, h, 0));
        m.normals.insert(m.normals.end(), {n, n});
        m.uvs.insert(m.uvs.end(), {{u, 0}, {u, 1}});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Side vertices alternate base and head, so a and b are one edge, and c and d the next.
        uint32_t a = s * 2, b = a + 1, c = a + 2, d = a + 3;
        m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? h : -h;
        const float radius = cap ? top : bottom;
        if (radius <= 0.0f) continue;
        const glm::vec3 n(0, cap ? 1 : -1, 0);
        // Caps have vertices of their own, as their normals point along Y while those of the side
        // point outwards.
        const auto centre = static_cast<uint32_t>(m.positions.size());
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        m.uvs.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float theta = glm::two_pi<float>() * s / segments;
            m.positions.push_back({glm::cos(theta) * radius, y, glm::sin(theta) * radius});
            m.normals.push_back(n);
            m.uvs.push_back({glm::cos(theta) * 0.5f + 0.5f, glm::sin(theta) * 0.5f + 0.5f});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = centre + 1 + s, b = a + 1;
            // The two caps face opposite ways, so their triangles wind in opposite orders.
            if (cap) {
                m.indices.insert(m.indices.end(), {centre, a, b});
            } else {
                m.indices.insert(m.indices.end(), {centre, b, a});
            }
        }
    }
    return m;
}

// Equal radii make the side normals horizontal.
MeshData MakeCylinder(float radius, float height, int segments) {
    return MakeFrustum(radius, radius, height, segments);
}

// The head ring collapses to one point but keeps a vertex per segment, so each can hold its own
// side normal. One triangle of each side pair has no area.
MeshData MakeCone(float radius, float height, int segments) {
    return MakeFrustum(radius, 0.0f, height, segments);
}

}  // namespace engine
