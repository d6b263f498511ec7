#pragma once
// Lofts a car body from its shape: cross-sections over the length, from the
// sill round the side and the glass to the roof, closed by domed end faces.
// The surface is split by where each triangle lies into the painted body,
// the glass and the two bumpers; the dark trim (sills, grille, a covered
// bed) is vertex colour in the paint. The small parts (lamps, mirrors, a
// wing, roof bars) come from CarParts.

#include <string>
#include <utility>
#include <vector>

#include "bake/CarShape.h"
#include "engine/render/Mesh.h"

namespace bake {

struct CarBodyMeshes {
    engine::MeshData body, glass, bumperFront, bumperRear;
    std::vector<std::pair<std::string, engine::MeshData>> parts;  // lamps, mirrors, wing
};

CarBodyMeshes LoftCarBody(const CarShape& shape);

/// The body's cross-section at z: sill (with the wheel arches cut in), belt
/// and roof heights, and the half widths at the belt and the roof.
struct Section {
    float z, sill, belt, roof, width, roofWidth;
};
Section SectionAt(const CarShape& shape, float z);

/// The point of the body's nose (front) or tail face nearest to (x, y), for
/// seating lamps on it, and the face's outward direction there.
glm::vec3 EndFacePoint(const CarShape& shape, bool front, float x, float y, glm::vec3* normal);

void AddCarParts(const CarShape& shape, CarBodyMeshes& out);

}  // namespace bake
