/*
 * Turns simple shapes into triangles appended to one mesh. Shapes go through Tri, Quad or Vertex,
 * which add fresh vertices instead of sharing them between faces, so a builder can be used again
 * and again on the same mesh. Callers give the direction a face should look; Tri and Quad work out
 * the index order from it, so corner order matters only for the outline. Normals are stored as
 * given and should have unit length.
 */
#include "driving/city/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace city {
namespace {
constexpr float kPi = 3.14159265f;
}

// Up to 1 the factor darkens towards black, above 1 it blends towards white: 200 at 0.8 becomes
// 160, and 100 at 1.05 becomes 107 after the fraction is dropped. Alpha is kept.
Colour Shade(Colour c, float f) {
    auto channel = [f](uint8_t v) {
        float x = f <= 1.0f ? v * f : v + (255 - v) * (f - 1.0f);
        return uint8_t(std::clamp(x, 0.0f, 255.0f));
    };
    return Colour(channel(c.r), channel(c.g), channel(c.b), c.a);
}

// Alpha is blended too, and t outside 0 to 1 gives one of the two colours unchanged.
Colour Mix(Colour a, Colour b, float t) {
    return Colour(glm::mix(glm::vec4(a), glm::vec4(b), std::clamp(t, 0.0f, 1.0f)));
}

// The four arrays must grow together, since one index addresses all of them. The returned index is
// valid for this mesh only.
uint32_t MeshBuilder::Vertex(glm::vec3 p, glm::vec3 n, Colour c, glm::vec2 uv) {
    m_.positions.push_back(p);
    m_.normals.push_back(n);
    m_.colours.push_back(c);
    m_.uvs.push_back(uv);
    return uint32_t(m_.positions.size() - 1);
}

// In this engine a triangle (a, b, c) faces away from the right-handed
// cross product of its edges, so that product is turned against the normal.
void MeshBuilder::Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, Colour colour,
                      glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // For a = (0,0,0), b = (1,0,0), c = (0,0,1) the product points down, so with an upward normal
    // the order stays. When b and c are swapped, their texture coordinates must go with them.
    if (glm::dot(n, normal) > 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    uint32_t i = Vertex(a, normal, colour, ua);
    uint32_t j = Vertex(b, normal, colour, ub);
    uint32_t k = Vertex(c, normal, colour, uc);
    m_.indices.insert(m_.indices.end(), {i, j, k});
}

// Corners must run round the edge and lie in about one plane, because only the first three decide
// the facing. Without uv, all texture coordinates are zero.
void MeshBuilder::Quad(const glm::vec3 p[4], glm::vec3 normal, Colour colour, const glm::vec2* uv) {
    glm::vec2 zero[4] = {};
    const glm::vec2* t = uv ? uv : zero;
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    bool flip = glm::dot(n, normal) > 0;
    uint32_t base = uint32_t(m_.positions.size());
    for (int k = 0; k < 4; ++k)
        Vertex(p[k], normal, colour, t[k]);
    // Only the index order changes here, so each corner keeps its own texture coordinate.
    if (flip)
        m_.indices.insert(m_.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    else
        m_.indices.insert(m_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Joins two rows of points pairwise into quads. Extra points in the longer row are ignored, and
// fewer than two pairs add nothing. up only says which side is the front; the stored normal
// follows the real slope.
void MeshBuilder::Strip(const std::vector<glm::vec3>& left, const std::vector<glm::vec3>& right,
                        glm::vec3 up, Colour colour, const std::vector<glm::vec2>* uvLeft,
                        const std::vector<glm::vec2>* uvRight) {
    size_t n = std::min(left.size(), right.size());
    for (size_t i = 1; i < n; ++i) {
        glm::vec3 p[4] = {left[i - 1], right[i - 1], right[i], left[i]};
        glm::vec3 normal = glm::cross(right[i - 1] - left[i - 1], left[i] - left[i - 1]);
        if (glm::dot(normal, up) < 0) normal = -normal;
        float len = glm::length(normal);
        // A piece without area has no normal of its own and would divide by zero, so it takes up
        // instead.
        normal = len > 1e-6f ? normal / len : up;
        // Texture coordinates are used only if both rows are given, and each must be as long as
        // the points used.
        if (uvLeft && uvRight) {
            glm::vec2 uv[4] = {(*uvLeft)[i - 1], (*uvRight)[i - 1], (*uvRight)[i], (*uvLeft)[i]};
            Quad(p, normal, colour, uv);
        } else {
            Quad(p, normal, colour);
        }
    }
}

// half holds half sizes along the box's own axes, and none may be zero, as the face normals come
// from them. The underside is left out unless bottom is set.
void MeshBuilder::Box(glm::vec3 centre, glm::vec3 half, float yaw, Colour colour, bool bottom) {
    float r = yaw * kPi / 180.0f;
    // Positive yaw turns right: +z towards +x.
    glm::vec3 ax(std::cos(r), 0, -std::sin(r));
    glm::vec3 az(std::sin(r), 0, std::cos(r));
    glm::vec3 ay(0, 1, 0);
    glm::vec3 axes[3] = {ax * half.x, ay * half.y, az * half.z};
    for (int a = 0; a < 3; ++a)
        for (int s = -1; s <= 1; s += 2) {
            if (a == 1 && s < 0 && !bottom) continue;
            glm::vec3 n = glm::normalize(axes[a]) * float(s);
            // The two other axes span the face, so one loop covers all six: for the top (a = 1)
            // they are z and x.
            glm::vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            glm::vec3 c = centre + axes[a] * float(s);
            glm::vec3 p[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
            Quad(p, n, colour);
        }
}

// Extrudes a ground outline from y0 to y1 with walls and a top but no underside. The outline may
// run either way round, but must be convex for the fan and the outward test to hold.
void MeshBuilder::Prism(const std::vector<glm::vec2>& footprint, float y0, float y1, Colour wall,
                        Colour top) {
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : footprint)
        centre += p;
    centre /= float(footprint.size());
    for (size_t i = 0; i < footprint.size(); ++i) {
        glm::vec2 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        glm::vec2 mid = (a + b) * 0.5f - centre;
        glm::vec2 e = b - a;
        glm::vec3 n = glm::normalize(glm::vec3(e.y, 0, -e.x));
        // The edge's perpendicular may point inwards, depending on the outline's direction;
        // comparing it with the way out from the centre settles it.
        if (glm::dot(glm::vec2(n.x, n.z), mid) < 0) n = -n;
        glm::vec3 p[4] = {{a.x, y0, a.y}, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}};
        Quad(p, n, wall);
    }
    for (size_t i = 0; i < footprint.size(); ++i) {
        glm::vec2 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        Tri({centre.x, y1, centre.y}, {a.x, y1, a.y}, {b.x, y1, b.y}, {0, 1, 0}, top);
    }
}

// The base lies at base.y and the shape grows upwards; it has no underside. The first corner is on
// world +x.
void MeshBuilder::Cylinder(glm::vec3 base, float radius, float height, int sides, Colour colour,
                           bool top) {
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        glm::vec3 p0 = base + d0 * radius, p1 = base + d1 * radius;
        glm::vec3 up(0, height, 0);
        uint32_t b = uint32_t(m_.positions.size());
        // Wall corners take the radial direction as normal, so the sides shade as one round
        // surface. The cap goes through Tri with vertices of its own, which keeps the rim sharp.
        Vertex(p0, d0, colour, {});
        Vertex(p1, d1, colour, {});
        Vertex(p1 + up, d1, colour, {});
        Vertex(p0 + up, d0, colour, {});
        glm::vec3 n = glm::cross(p1 - p0, up);
        if (glm::dot(n, d0 + d1) > 0)
            m_.indices.insert(m_.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
        else
            m_.indices.insert(m_.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        if (top) Tri(base + up, p0 + up, p1 + up, {0, 1, 0}, colour);
    }
}

// One flat-shaded triangle per side and no base. The corners start at world +x whatever the
// landmark's yaw.
void MeshBuilder::Cone(glm::vec3 base, float radius, float height, int sides, Colour colour) {
    glm::vec3 apex = base + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        glm::vec3 p0 = base + glm::vec3(std::cos(a0), 0, std::sin(a0)) * radius;
        glm::vec3 p1 = base + glm::vec3(std::cos(a1), 0, std::sin(a1)) * radius;
        glm::vec3 mid = (p0 + p1) * 0.5f - base;
        // mid gives the outward part and the y term the upward lean. With four sides this is the
        // exact face normal; with more sides it leans up less than the face does.
        glm::vec3 n = glm::normalize(glm::vec3(mid.x, radius * radius / height * 0.5f, mid.z));
        Tri(p0, p1, apex, n, colour);
    }
}

// A ball flattened by squash, in four bands from top to bottom. Radius 2 with squash 0.9 reaches
// 1.8 above and below the centre.
void MeshBuilder::Crown(glm::vec3 centre, float radius, float squash, Colour colour, int sides) {
    const int rings = 4;
    auto point = [&](int ring, int side) {
        float phi = kPi * float(ring) / float(rings);
        // Every other ring is turned by half a side, which breaks up the straight vertical seams.
        float theta = 2 * kPi * float(side) / float(sides) + (ring % 2) * kPi / float(sides);
        glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                    std::sin(phi) * std::sin(theta));
        return n;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            glm::vec3 n00 = point(r, s), n01 = point(r, s + 1);
            glm::vec3 n10 = point(r + 1, s), n11 = point(r + 1, s + 1);
            auto pos = [&](glm::vec3 n) {
                return centre + glm::vec3(n.x, n.y * squash, n.z) * radius;
            };
            // Soft shading: each corner keeps its own normal, lifted a little towards the sky.
            auto shade = [&](glm::vec3 n) { return glm::normalize(n + glm::vec3(0, 0.35f, 0)); };
            uint32_t b = uint32_t(m_.positions.size());
            Vertex(pos(n00), shade(n00), colour, {});
            Vertex(pos(n01), shade(n01), colour, {});
            Vertex(pos(n11), shade(n11), colour, {});
            Vertex(pos(n10), shade(n10), colour, {});
            glm::vec3 out = (n00 + n01 + n10 + n11);
            glm::vec3 f = glm::cross(pos(n01) - pos(n00), pos(n10) - pos(n00));
            if (glm::dot(f, out) > 0)
                m_.indices.insert(m_.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
            else
                m_.indices.insert(m_.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
}

// A square bar between two points, closed at both ends. half is the distance from the axis to a
// side, so the bar is twice that thick.
void MeshBuilder::Beam(glm::vec3 a, glm::vec3 b, float half, Colour colour) {
    glm::vec3 axis = b - a;
    float length = glm::length(axis);
    // Must come before the division below: a bar with no length has no direction.
    if (length < 1e-4f) return;
    axis /= length;
    // The helper must not be parallel to the bar, or the cross product would vanish; steep bars
    // therefore use x instead of up.
    glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(axis, helper)) * half;
    glm::vec3 v = glm::normalize(glm::cross(axis, u)) * half;
    glm::vec3 corner[4] = {u + v, -u + v, -u - v, u - v};
    for (int k = 0; k < 4; ++k) {
        glm::vec3 c0 = corner[k], c1 = corner[(k + 1) % 4];
        glm::vec3 p[4] = {a + c0, a + c1, b + c1, b + c0};
        Quad(p, glm::normalize(c0 + c1), colour);
    }
    glm::vec3 ea[4] = {a + corner[0], a + corner[1], a + corner[2], a + corner[3]};
    glm::vec3 eb[4] = {b + corner[0], b + corner[1], b + corner[2], b + corner[3]};
    Quad(ea, -axis, colour);
    Quad(eb, axis, colour);
}

// A flat fan visible from the side normal points to. The two axes across it are found the same way
// as in Beam, so any direction works.
void MeshBuilder::Disc(glm::vec3 centre, glm::vec3 normal, float radius, int sides, Colour colour) {
    glm::vec3 helper = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(normal, helper)) * radius;
    glm::vec3 v = glm::normalize(glm::cross(normal, u)) * radius;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        Tri(centre, centre + u * std::cos(a0) + v * std::sin(a0),
            centre + u * std::cos(a1) + v * std::sin(a1), normal, colour);
    }
}

}  // namespace city
