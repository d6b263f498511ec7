#pragma once
// Appends coloured shapes to a mesh: triangles and quads that wind
// themselves to face a given way, strips, boxes, prisms, cylinders and round
// crowns. Every shape the city is made of goes through here.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace city {

using Colour = glm::u8vec4;

inline Colour Rgb(unsigned hex, unsigned alpha = 255) {
    return Colour((hex >> 16) & 255, (hex >> 8) & 255, hex & 255, alpha);
}
/// The colour scaled towards black (f < 1) or lifted towards white (f > 1).
Colour Shade(Colour c, float f);
Colour Mix(Colour a, Colour b, float t);

class MeshBuilder {
public:
    explicit MeshBuilder(engine::MeshData& mesh) : m_(mesh) {}

    /// A triangle facing `normal`; its winding follows.
    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, Colour colour,
             glm::vec2 ua = {}, glm::vec2 ub = {}, glm::vec2 uc = {});
    /// A quad of corners in order round its edge, facing `normal`.
    void Quad(const glm::vec3 p[4], glm::vec3 normal, Colour colour, const glm::vec2* uv = nullptr);
    /// Quads between two polylines of equal length; faces `up` side.
    void Strip(const std::vector<glm::vec3>& left, const std::vector<glm::vec3>& right,
               glm::vec3 up, Colour colour, const std::vector<glm::vec2>* uvLeft = nullptr,
               const std::vector<glm::vec2>* uvRight = nullptr);
    /// A box of half extents turned `yaw` degrees about Y; the bottom face is left out
    /// unless asked for.
    void Box(glm::vec3 centre, glm::vec3 half, float yaw, Colour colour, bool bottom = false);
    /// Upright walls round a convex footprint from y0 to y1 with a flat top.
    void Prism(const std::vector<glm::vec2>& footprint, float y0, float y1, Colour wall,
               Colour top);
    void Cylinder(glm::vec3 base, float radius, float height, int sides, Colour colour,
                  bool top = true);
    void Cone(glm::vec3 base, float radius, float height, int sides, Colour colour);
    /// A square beam of half width `half` from a to b, any way up.
    void Beam(glm::vec3 a, glm::vec3 b, float half, Colour colour);
    /// A flat disc of `sides` corners facing `normal`.
    void Disc(glm::vec3 centre, glm::vec3 normal, float radius, int sides, Colour colour);
    /// A rounded crown of `radius` (squashed by `squash` in height).
    void Crown(glm::vec3 centre, float radius, float squash, Colour colour, int sides = 7);

    engine::MeshData& Data() { return m_; }

private:
    uint32_t Vertex(glm::vec3 p, glm::vec3 n, Colour c, glm::vec2 uv);
    engine::MeshData& m_;
};

}  // namespace city
