#pragma once
// A car's damage: each contact dents the body meshes around it (vertices
// pushed along the impact with a falloff and some noise), damages the parts
// near it, pushes moveable parts and loosens detachable ones. A repair eases
// the meshes back to their first shape over a second and gives every part its
// health back. Nothing happens at the lowest effects quality.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
struct Collision;
}  // namespace engine

namespace Tovr {

class DamageableObject;
class MoveableDO;
class DetachableObject;
class VehicleController;

struct DamageData {
    glm::vec3 DamagePoint{0.0f};    // world
    glm::vec3 DamageForce{0.0f};    // world
    glm::vec3 SurfaceNormal{0.0f};  // world
    float MassFactor = 1.0f;
};

class VehicleDamageController : public engine::Component {
public:
    static constexpr float REPAIR_DELAY = 1.0f;  // seconds of real time

    float DamageFactor = 1.0f;
    float MaxCollisionMagnitude = 50.0f;
    float MaxImpulseMagnitude = 35.0f;
    float MaxDeformRadiusInMaxMag = 3.0f;  // metres
    float DeformMultiplier = 0.3f;
    int MaxContactPoints = 2;
    float MinTimeBetweenCollisions = 0.1f;
    engine::Curve DamageDistanceCurve{{{0, 1, 0, -1}, {1, 0, -1, 0}}};
    bool UseNoise = true;
    int NoiseSize = 10;
    bool CalculateNormals = true;
    std::vector<engine::Handle<engine::MeshRenderer>> IgnoreDeformMeshes;
    std::vector<engine::Handle<engine::MeshCollider>> IgnoreDeformColliders;
    std::vector<engine::Handle<engine::Object>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;  // log each processed hit and keep the last ones

    void Fields(engine::FieldList& field) override;

    engine::Event<const DamageData&> OnDamageAction;

    glm::vec3 LocalCenterPoint{0.0f};
    glm::vec3 CenterPoint() const;
    double LastHitTime = -1e9;

    void ProcessCollision(const engine::Collision& collision, bool fromStay);
    void SetDamage(const DamageData& data);
    void FinalizeDamage();
    /// Starts a repair unless one started less than a second of real time ago.
    bool TryRepair();
    bool RepairLocked() const;
    void CopySettings(const VehicleDamageController& other);

    /// At the player's lowest effects quality nothing is damaged, and switching
    /// to it repairs the player's car.
    static bool LowestEffectsQuality();

    /// How far the drawn meshes are from their first shape: the largest vertex offset, metres.
    float LargestDent() const;
    /// Where that largest offset is: the first-shape position of its vertex, in world space.
    glm::vec3 DeepestDentPoint() const;
    int DeformableMeshCount() const { return int(_damageableMeshes.size()); }
    /// The collision shapes that dent with the body.
    std::vector<engine::MeshCollider*> DeformableColliders() const;

    /// The last processed hits, kept while EnableLogAndGizmo is on.
    struct GizmoData {
        glm::vec3 ContactPoint{0.0f}, Normal{0.0f}, Force{0.0f};
    };
    static constexpr int kGizmoCount = 20;
    GizmoData GizmosData[kGizmoCount];
    int CurrentGizmoIndex = 0;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    struct DamageMeshData {
        engine::Handle<engine::Object> Transform;
        engine::Handle<engine::MeshCollider> MeshCollider;
        engine::MeshPtr Mesh;
        std::vector<glm::vec3> verts;
        bool damaged = false;
        bool drawn = false;  // a renderer's mesh, not only a collision shape
    };
    struct DamageableObjectData {
        engine::Handle<DamageableObject> part;
        float _damage = 0.0f;
    };

    void Awake() override;
    void Start() override;
    void OnQualityChange(int level);
    engine::Routine SmoothRestore();
    void WriteMesh(DamageMeshData& entry);

    engine::Handle<VehicleController> _vehicle;
    std::vector<DamageMeshData> _damageableMeshes;
    std::vector<std::vector<glm::vec3>> _initialVerts;
    std::vector<engine::Handle<DetachableObject>> _detachableObjects;
    std::vector<engine::Handle<MoveableDO>> MoveObjects;
    std::vector<DamageableObjectData> _damageableObjects;
    double _repairUnlockAt = -1e9;  // real time
    bool _setUp = false;
};

}  // namespace Tovr
