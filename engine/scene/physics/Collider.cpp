/*
 * Builds physics shapes from component fields and the object's scale. Enabling a collider attaches
 * it to the physics system and disabling detaches it; Rebuild does both in turn to pass on a
 * changed shape. Without a physics system these calls do nothing. Mesh colliders load their arrays
 * on first need, and keep them only where they could not be read again from the file.
 */
#include "engine/scene/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/MeshLibrary.h"
#include "engine/scene/render/MeshRenderer.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
    return GetObject().GetComponentInParent<Rigidbody>();
}

void Collider::Bounds(glm::vec3& min, glm::vec3& max) const {
    // Stays a single point at the object unless a rigidbody with a live body is attached; then the
    // bounds are the whole body's.
    min = max = GetTransform().Position();
    PhysicsSystem* system = PhysicsSystem::Get();
    Rigidbody* body = AttachedRigidbody();
    if (system && body && body->HasBody()) system->Physics().Bounds(body->Body(), min, max);
}

void Collider::OnEnable() {
    if (auto* system = PhysicsSystem::Get()) system->Attach(*this);
}

void Collider::OnDisable() {
    if (auto* system = PhysicsSystem::Get()) system->Detach(*this);
}

void Collider::Rebuild() {
    // A collider that is off is not attached, and must not become so here; OnEnable does that
    // later.
    if (!IsActiveAndEnabled()) return;
    if (auto* system = PhysicsSystem::Get()) {
        system->Detach(*this);
        system->Attach(*this);
    }
}

physics::Collider BoxCollider::Shape() const {
    glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // Half extents: size (2, 1, 4) at scale (1, -3, 1) gives (1, 1.5, 2). The lower limit keeps a
    // flat box from having no thickness.
    return physics::Collider::Box(glm::max(Size * scale * 0.5f, glm::vec3(1e-3f)), Center * scale);
}

physics::Collider SphereCollider::Shape() const {
    glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    float largest = std::max({scale.x, scale.y, scale.z});
    return physics::Collider::Sphere(std::max(Radius * largest, 1e-3f), Center * scale);
}

physics::Collider CapsuleCollider::Shape() const {
    glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // Clamped because it indexes the scale below. Upright at scale (1, 3, 2), radius 0.5 becomes 1
    // and height 2 becomes 6.
    int axis = std::clamp(Direction, 0, 2);
    float across = axis == 1   ? std::max(scale.x, scale.z)
                   : axis == 0 ? std::max(scale.y, scale.z)
                               : std::max(scale.x, scale.y);
    return physics::Collider::Capsule(std::max(Radius * across, 1e-3f), Height * scale[axis], axis,
                                      Center * scale);
}

void MeshCollider::Load() const {
    // Empty vertices mean "not loaded", so a mesh that could not be found is tried, and logged, at
    // each call.
    if (!vertices_.empty()) return;
    // A static mesh is this collider's alone (the city's solids): its arrays
    // are read straight into the collider, not kept a second time in the cache.
    if (!Mesh.empty() && !Convex && !AttachedRigidbody()) {
        if (auto data = MeshLibrary::LoadUnshared(Mesh)) {
            vertices_ = std::move(data->positions);
            indices_ = std::move(data->indices);
            rereadable_ = true;
        } else {
            LogError("[MeshCollider] '{}' has no mesh", GetObject().name);
        }
        return;
    }
    MeshPtr mesh;
    if (!Mesh.empty()) {
        mesh = MeshLibrary::Load(Mesh);
    } else if (auto* renderer = GetObject().GetComponent<MeshRenderer>()) {
        mesh = renderer->GetMesh();
    }
    if (!mesh) {
        LogError("[MeshCollider] '{}' has no mesh", GetObject().name);
        return;
    }
    // Copied, because the mesh is shared with others.
    vertices_ = mesh->Data().positions;
    indices_ = mesh->Data().indices;
}

physics::Collider MeshCollider::Shape() const {
    Load();
    glm::vec3 scale = GetTransform().LossyScale();
    std::vector<glm::vec3> points;
    points.reserve(vertices_.size());
    for (const auto& v : vertices_)
        points.push_back(v * scale + Center);
    // Without a mesh a tiny box takes its place, so there is still a shape to return.
    if (points.empty()) return physics::Collider::Box(glm::vec3(1e-3f));
    if (Convex || AttachedRigidbody()) return physics::Collider::ConvexHull(std::move(points));
    // These arrays were set by a caller or copied from a shared mesh, so the collider keeps its
    // own.
    if (!rereadable_) return physics::Collider::TriangleMesh(std::move(points), indices_);
    // Arrays read from the file go to the physics world whole; asked for
    // again, they are read again.
    physics::Collider mesh =
        physics::Collider::TriangleMesh(std::move(points), std::move(indices_));
    // Empty vertices make the next Load read the file again.
    vertices_ = {};
    indices_ = {};
    rereadable_ = false;
    return mesh;
}

void MeshCollider::SetVertices(const std::vector<glm::vec3>& vertices) {
    // Loaded first, because the triangles are kept and index these vertices: another count is
    // refused and the shape stays as it was.
    Load();
    if (vertices.size() != vertices_.size()) {
        LogError("[MeshCollider] '{}' was given {} vertices for a mesh of {}", GetObject().name,
                 vertices.size(), vertices_.size());
        return;
    }
    vertices_ = vertices;
    // The arrays no longer match the file. Left set, Shape would give them away and the next Load
    // would bring the old vertices back.
    rereadable_ = false;
    Rebuild();
}

// The indices are not checked against the vertices. Empty vertices count as not loaded, so Load
// goes back to the component's own mesh.
void MeshCollider::SetShape(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    rereadable_ = false;
    Rebuild();
}

// May read the file again if Shape has given the arrays away. The reference is to the live array,
// which a later Shape or Set call can change or empty.
const std::vector<glm::vec3>& MeshCollider::Vertices() const {
    Load();
    return vertices_;
}

const std::vector<uint32_t>& MeshCollider::Indices() const {
    Load();
    return indices_;
}

}  // namespace engine
