#pragma once
// Shapes that collide. A collider belongs to the nearest rigidbody at or above
// its object; with none it is part of the static world. Its object's scale is
// baked into the shape.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool IsTrigger = false;
    glm::vec3 Center{0.0f};

    /// The shape in the collider's own object space, scale applied.
    virtual physics::Collider Shape() const = 0;

    Rigidbody* AttachedRigidbody() const;
    /// World-space bounds as the physics world has them.
    void Bounds(glm::vec3& min, glm::vec3& max) const;
    /// Tells the physics world that the shape's fields changed.
    void Rebuild();

protected:
    void ColliderFields(FieldList& field) {
        field("IsTrigger", IsTrigger);
        field("Center", Center);
    }
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    glm::vec3 Size{1.0f};
    void Fields(FieldList& field) override {
        ColliderFields(field);
        field("Size", Size);
    }
    physics::Collider Shape() const override;
};

class SphereCollider : public Collider {
public:
    float Radius = 0.5f;
    void Fields(FieldList& field) override {
        ColliderFields(field);
        field("Radius", Radius);
    }
    physics::Collider Shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;
    int Direction = 1;  // 0 x, 1 y, 2 z
    void Fields(FieldList& field) override {
        ColliderFields(field);
        field("Radius", Radius);
        field("Height", Height);
        field("Direction", Direction);
    }
    physics::Collider Shape() const override;
};

/// A triangle mesh (static or kinematic worlds) or its convex hull (moving bodies).
/// Without a mesh path it takes the mesh of the object's mesh renderer.
class MeshCollider : public Collider {
public:
    std::string Mesh;
    bool Convex = false;
    void Fields(FieldList& field) override {
        ColliderFields(field);
        field("Mesh", Mesh);
        field("Convex", Convex);
    }
    physics::Collider Shape() const override;
    /// Replaces the vertices (a dented body), keeping the triangles.
    void SetVertices(const std::vector<glm::vec3>& vertices);
    /// Takes another mesh's vertices and triangles as its shape.
    void SetShape(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    /// The shape's vertices and triangles, in the mesh's own space (empty without a mesh).
    const std::vector<glm::vec3>& Vertices() const;
    const std::vector<uint32_t>& Indices() const;

private:
    mutable std::vector<glm::vec3> vertices_;
    mutable std::vector<uint32_t> indices_;
    mutable bool rereadable_ = false;  // the arrays are the file's, and can be read again
    void Load() const;
};

}  // namespace engine
