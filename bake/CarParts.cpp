// The small parts of a baked car body: lamp lenses seated on the end faces,
// wing mirrors, a rear wing on its stands and roof bars. Each is a rounded
// block (a superellipsoid), so nothing reads as a box.

#include <algorithm>
#include <cmath>

#include "bake/CarLoft.h"
#include "bake/MeshBuilder.h"

namespace bake {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Colour kTrim{38, 40, 44, 255};

// A superellipsoid of half sizes `half` along the frame's axes (u, v, n):
// exponent 2 is an ellipsoid, larger values square it off with round edges.
void Blob(MeshBuilder& m, glm::vec3 centre, glm::vec3 half, glm::mat3 frame, float exponent,
          Colour colour = kPaint, int segments = 16, int rings = 10) {
    // Raises |c| to 2 / exponent and puts the sign back afterwards, since pow of a negative base
    // with a fractional exponent is NaN. With exponent 4, 0.5 becomes 0.71, which pushes the
    // surface out towards the corners of the box.
    auto f = [exponent](float c) {
        return std::copysign(std::pow(std::fabs(c), 2.0f / exponent), c);
    };
    std::vector<uint32_t> grid;
    for (int r = 0; r <= rings; ++r) {
        const float phi = -0.5f * kPi + kPi * float(r) / float(rings);
        // Each ring holds segments + 1 entries, the last at the angle of the first, so the quads
        // below need no wrap-around. The row stride further down depends on that extra entry.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * float(s) / float(segments);
            const glm::vec3 local{half.x * f(std::cos(phi)) * f(std::cos(theta)),
                                  half.y * f(std::sin(phi)),
                                  half.z * f(std::cos(phi)) * f(std::sin(theta))};
            grid.push_back(m.Vertex(centre + frame * local, colour));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = grid[size_t(r * row + s)], b = grid[size_t(r * row + s + 1)];
            const uint32_t c = grid[size_t((r + 1) * row + s + 1)],
                           d = grid[size_t((r + 1) * row + s)];
            m.Quad(a, b, c, d, centre);
        }
}

// Columns are u (sideways), v (up along the face) and n. For a normal of +z this gives the
// identity. The normal must be neither zero nor vertical, or the cross product with the y axis
// vanishes and cannot be normalised.
glm::mat3 FrameFacing(glm::vec3 normal) {
    const glm::vec3 n = glm::normalize(normal);
    const glm::vec3 u = glm::normalize(glm::cross(glm::vec3(0, 1, 0), n));
    return glm::mat3(u, glm::cross(n, u), n);
}

void AddLamp(const CarShape& s, const Lamp& lamp, float side, CarBodyMeshes& out,
             const std::string& name) {
    glm::vec3 centre{side * lamp.centre.x, lamp.centre.y, lamp.centre.z};
    glm::vec3 normal{0.0f, 0.0f, centre.z >= 0.0f ? 1.0f : -1.0f};
    // Only a lamp within 0.35 m of an end is moved onto that end face. With the front at 2.0, a
    // lamp at z 1.8 is seated on the nose; one at 1.5 keeps its own centre and faces sideways.
    const bool front = std::fabs(centre.z - s.front) < 0.35f;
    const bool rear = std::fabs(centre.z - s.rear) < 0.35f;
    if (front || rear) centre = EndFacePoint(s, front, centre.x, centre.y, &normal);
    if (!front && !rear) normal = glm::vec3(side, 0.0f, 0.0f);
    MeshBuilder m;
    // Half sunk in the body, half standing out of it.
    Blob(m, centre, {lamp.size.x * 0.5f, lamp.size.y * 0.5f, lamp.depth}, FrameFacing(normal),
         5.0f);
    out.parts.emplace_back(name, m.Finish());
}

void AddMirror(const CarShape& s, float side, CarBodyMeshes& out) {
    // Taking the larger z makes the order of the windscreen's two ends irrelevant. A span of 0.9
    // and 0.2 puts the mirror at 0.78, just behind the front edge of the glass.
    const float z = std::max(s.windscreen.x, s.windscreen.y) - 0.12f;
    const Section c = SectionAt(s, z);
    MeshBuilder m;
    const glm::vec3 head{side * (c.width + 0.09f), c.belt + 0.1f, z};
    Blob(m, head, {0.1f, 0.065f, 0.05f}, glm::mat3(1.0f), 3.0f);
    // The stem is centred on the body's side, so half of it is sunk in, and it overlaps the head
    // in height: its top is at belt + 0.07, the head's underside at belt + 0.035.
    Blob(m, {side * (c.width - 0.0f), c.belt + 0.05f, z + 0.02f}, {0.06f, 0.02f, 0.03f},
         glm::mat3(1.0f), 3.0f, kTrim, 8, 6);
    out.parts.emplace_back(side > 0 ? "MirrorR" : "MirrorL", m.Finish());
}

void AddWing(const CarShape& s, const Spoiler& wing, CarBodyMeshes& out) {
    const Section c = SectionAt(s, wing.z);
    const float deck = c.roof;
    MeshBuilder m;
    Blob(m, {0.0f, deck + wing.height, wing.z}, {wing.halfSpan, 0.025f, wing.chord * 0.5f},
         glm::mat3(1.0f), 4.0f, kPaint, 20, 8);
    // Each stand is slightly taller than the gap it fills, so both ends are buried. At height 0.2
    // it runs from 0.01 below the deck to 0.21 above it, inside the blade.
    for (float side : {1.0f, -1.0f})
        Blob(m, {side * wing.halfSpan * 0.65f, deck + wing.height * 0.5f, wing.z + 0.03f},
             {0.02f, wing.height * 0.55f, wing.chord * 0.25f}, glm::mat3(1.0f), 4.0f, kTrim, 8, 6);
    out.parts.emplace_back("Wing", m.Finish());
}

void AddRoofBars(const CarShape& s, CarBodyMeshes& out) {
    // Front is +z, so z0 is the front end and must stay above z1, or the rails' half length turns
    // negative. A windscreen ending at 0.2 and a rear window starting at -1.0 give rails from 0.1
    // to -0.9.
    const float z0 = std::min(s.windscreen.x, s.windscreen.y) - 0.1f;
    const float z1 = std::max(s.rearWindow.x, s.rearWindow.y) + 0.1f;
    const Section mid = SectionAt(s, 0.5f * (z0 + z1));
    MeshBuilder m;
    for (float side : {1.0f, -1.0f}) {
        const float x = side * mid.roofWidth * 0.78f;
        Blob(m, {x, mid.roof + 0.07f, 0.5f * (z0 + z1)}, {0.025f, 0.02f, 0.5f * (z0 - z1)},
             glm::mat3(1.0f), 4.0f, kTrim, 8, 6);
        // The feet stand 0.05 in from the rail ends and take the roof height at their own z, while
        // the rail keeps the height of the middle section and stays level.
        for (float z : {z0 - 0.05f, z1 + 0.05f})
            Blob(m, {x, SectionAt(s, z).roof + 0.035f, z}, {0.03f, 0.04f, 0.04f}, glm::mat3(1.0f),
                 4.0f, kTrim, 8, 6);
    }
    for (float t : {0.3f, 0.7f}) {
        const float z = z0 + (z1 - z0) * t;
        Blob(m, {0.0f, SectionAt(s, z).roof + 0.09f, z}, {mid.roofWidth * 0.8f, 0.015f, 0.02f},
             glm::mat3(1.0f), 4.0f, kTrim, 12, 6);
    }
    out.parts.emplace_back("RoofBars", m.Finish());
}

}  // namespace

void AddCarParts(const CarShape& s, CarBodyMeshes& out) {
    for (const Lamp& lamp : s.lamps) {
        AddLamp(s, lamp, 1.0f, out, lamp.name + (lamp.mirrored ? "R" : ""));
        if (lamp.mirrored) AddLamp(s, lamp, -1.0f, out, lamp.name + "L");
    }
    AddMirror(s, 1.0f, out);
    AddMirror(s, -1.0f, out);
    if (s.spoiler) AddWing(s, *s.spoiler, out);
    if (s.roofBars) AddRoofBars(s, out);
}

}  // namespace bake
