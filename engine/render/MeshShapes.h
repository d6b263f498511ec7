#pragma once
// Simple solids for tests, props and placeholders. Each is centred on the
// origin (the plane lies in XZ facing up) with outward normals and 0..1 uvs.

#include "engine/render/Mesh.h"

namespace engine {

MeshData MakeBox(const glm::vec3& size);
MeshData MakePlane(float sizeX, float sizeZ, int cells = 1);
MeshData MakeSphere(float radius, int segments = 16, int rings = 12);
MeshData MakeCylinder(float radius, float height, int segments = 16);
/// Its base of `radius` at the bottom, its point at the top.
MeshData MakeCone(float radius, float height, int segments = 16);

}  // namespace engine
