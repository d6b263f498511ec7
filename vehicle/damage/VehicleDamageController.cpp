/*
 * Turns collisions into dents, part damage and repairs. Start collects the meshes, colliders and
 * parts below the car and keeps a first-shape copy of every mesh. ProcessCollision filters a
 * collision and calls SetDamage for each contact it takes, which moves the working vertices and
 * notes damage per part; FinalizeDamage then writes the changed meshes and hands out the damage
 * once. TryRepair leads the same working vertices back to the first shape. The mesh list and
 * _initialVerts share their indices, and much of the code here depends on that.
 */
#include "vehicle/damage/VehicleDamageController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Collision.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/MeshRenderer.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/DetachableObject.h"

namespace Tovr {
namespace {

// Brings an impulse down to a size that can be compared with a speed.
constexpr float kImpulseScale = 0.001f;
constexpr float kSmallLength = 1e-5f;
constexpr float kLightBodyRatio = 0.1f;
constexpr float kLeastEffect = 0.02f;

using Quality = OptionSettings::Quality::QualityEffectsController;

// The walk starts at the object itself, so listing an object excludes it and everything beneath
// it.
bool IgnoredBelow(const engine::Object& object,
                  const std::vector<engine::Handle<engine::Object>>& ignored) {
    for (const engine::Object* o = &object; o; o = o->Parent())
        for (auto& handle : ignored)
            if (handle.Get() == o) return true;
    return false;
}

template <class T>
bool Listed(const T* item, const std::vector<engine::Handle<T>>& list) {
    for (auto& handle : list)
        if (handle.Get() == item) return true;
    return false;
}

// Shortens a vector without turning it. The test for a length above zero keeps a zero vector out
// of the division.
glm::vec3 ClampLength(glm::vec3 v, float length) {
    const float l = glm::length(v);
    return l > length && l > 0.0f ? v * (length / l) : v;
}

}  // namespace

void VehicleDamageController::Fields(engine::FieldList& field) {
    field("DamageFactor", DamageFactor);
    field("MaxCollisionMagnitude", MaxCollisionMagnitude);
    field("MaxImpulseMagnitude", MaxImpulseMagnitude);
    field("MaxDeformRadiusInMaxMag", MaxDeformRadiusInMaxMag);
    field("DeformMultiplier", DeformMultiplier);
    field("MaxContactPoints", MaxContactPoints);
    field("MinTimeBetweenCollisions", MinTimeBetweenCollisions);
    field("DamageDistanceCurve", DamageDistanceCurve);
    field("UseNoise", UseNoise);
    field("NoiseSize", NoiseSize);
    field("CalculateNormals", CalculateNormals);
    field("IgnoreDeformMeshes", IgnoreDeformMeshes);
    field("IgnoreDeformColliders", IgnoreDeformColliders);
    field("IgnoreFindInChildsMeshesAndColliders", IgnoreFindInChildsMeshesAndColliders);
    field("EnableLogAndGizmo", EnableLogAndGizmo);
}

bool VehicleDamageController::LowestEffectsQuality() {
    return Quality::IsLow();
}

void VehicleDamageController::Awake() {
    _vehicle = GetObject().GetComponent<VehicleController>();
    Quality::onChange().Subscribe(*this, [this](int level) { OnQualityChange(level); });
}

// The player who turns the effects down to the lowest gets a whole car at once.
void VehicleDamageController::OnQualityChange(int level) {
    // Other cars keep their dents when the quality drops; only the player's own is repaired.
    if (level == int(Quality::QualityLevel::Low) && _vehicle && _vehicle->IsMyCar) TryRepair();
}

// After every part below the car has made its meshes (renderers copy theirs on creation).
void VehicleDamageController::Start() {
    // ProcessCollision ignores hits until this is set, as the lists below are still empty before
    // Start.
    _setUp = true;
    auto& root = GetObject();
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->EditableMesh || !renderer->GetMesh()) continue;
        if (Listed(renderer, IgnoreDeformMeshes)) continue;
        if (IgnoredBelow(renderer->GetObject(), IgnoreFindInChildsMeshesAndColliders)) continue;
        DamageMeshData entry;
        entry.Transform = &renderer->GetObject();
        entry.Mesh = renderer->GetMesh();
        // This is the working copy. SetDamage and the repair move these vertices, and the mesh
        // itself changes only when WriteMesh copies them over.
        entry.verts = entry.Mesh->Data().positions;
        entry.drawn = true;
        // A collision mesh beside it takes the drawn shape, and dents with it.
        auto* collider = renderer->GetObject().GetComponent<engine::MeshCollider>();
        if (collider && !Listed(collider, IgnoreDeformColliders)) {
            // Drawn mesh and collider now have the same vertices in the same order, so WriteMesh
            // can give both the one array.
            collider->SetShape(entry.verts, entry.Mesh->Data().indices);
            entry.MeshCollider = collider;
        }
        _damageableMeshes.push_back(std::move(entry));
    }
    // Collision meshes of their own: they dent from a copy of their mesh.
    for (auto* collider : root.GetComponentsInChildren<engine::MeshCollider>()) {
        if (Listed(collider, IgnoreDeformColliders)) continue;
        if (IgnoredBelow(collider->GetObject(), IgnoreFindInChildsMeshesAndColliders)) continue;
        bool taken = false;
        // A collider already paired with a drawn mesh must not get a second entry, or two sets of
        // vertices would compete for its shape.
        for (auto& entry : _damageableMeshes)
            taken = taken || entry.MeshCollider.Get() == collider;
        if (taken) continue;
        if (collider->Mesh.empty() && !collider->GetObject().GetComponent<engine::MeshRenderer>())
            continue;  // no mesh to dent
        if (collider->Vertices().empty()) continue;
        engine::MeshData data;
        data.positions = collider->Vertices();
        data.indices = collider->Indices();
        DamageMeshData entry;
        entry.Transform = &collider->GetObject();
        entry.MeshCollider = collider;
        // This mesh is not drawn. It gives the entry the bounds that SetDamage tests and lets
        // WriteMesh treat all entries alike.
        entry.Mesh = std::make_shared<engine::Mesh>(std::move(data));
        entry.Mesh->RecalculateBounds();
        entry.verts = entry.Mesh->Data().positions;
        _damageableMeshes.push_back(std::move(entry));
    }
    for (auto* part : root.GetComponentsInChildren<DetachableObject>())
        _detachableObjects.push_back(part);
    for (auto* part : root.GetComponentsInChildren<MoveableDO>(true))
        MoveObjects.push_back(part);
    for (auto* part : root.GetComponentsInChildren<DamageableObject>())
        _damageableObjects.push_back({part, 0.0f});

    // The centre is the average of all vertices in the car's space, so finely meshed areas weigh
    // more. Summing in doubles keeps small terms from being lost in a large total.
    glm::dvec3 sum(0.0);
    size_t count = 0;
    for (auto& entry : _damageableMeshes) {
        const auto& t = entry.Transform->transform;
        for (const auto& v : entry.verts) {
            sum += glm::dvec3(GetTransform().InverseTransformPoint(t.TransformPoint(v)));
            ++count;
        }
    }
    // Without meshes the car's own origin serves as its centre.
    LocalCenterPoint = count ? glm::vec3(sum / double(count)) : glm::vec3(0.0f);
    // Entry i here must remain the first shape of mesh i, with as many vertices. Adding, removing
    // or reordering meshes later would break the repair and the dent queries.
    for (auto& entry : _damageableMeshes)
        _initialVerts.push_back(entry.verts);
}

glm::vec3 VehicleDamageController::CenterPoint() const {
    return GetTransform().TransformPoint(LocalCenterPoint);
}

void VehicleDamageController::OnCollisionEnter(const engine::Collision& collision) {
    ProcessCollision(collision, false);
}

void VehicleDamageController::OnCollisionStay(const engine::Collision& collision) {
    ProcessCollision(collision, true);
}

void VehicleDamageController::ProcessCollision(const engine::Collision& collision, bool fromStay) {
    if (!_setUp || LowestEffectsQuality()) return;
    // Enter, stay and the knocks passed on by loose parts share this clock. A hit that is turned
    // away here or as too weak doesn't restart it.
    if (engine::Time::time - LastHitTime < MinTimeBetweenCollisions) return;
    const int count = std::min(int(collision.contacts.size()), MaxContactPoints);
    // An impulse of 20000 becomes 20, and one of 50000 becomes 50 and is cut to the default limit
    // of 35.
    const float impulse =
        glm::clamp(glm::length(collision.impulse) * kImpulseScale, 0.0f, MaxImpulseMagnitude);
    const float speed = glm::length(collision.relativeVelocity);
    float massFactor = 1.0f;
    // Light bodies do less harm. Against a 1500 kg car, a 60 kg body has a ratio of 0.04 and a
    // factor of 0.2, while a 300 kg body at 0.2 is over the limit and keeps the full factor of 1.
    // Kinematic bodies and things without a rigidbody keep 1 too.
    if (collision.rigidbody && !collision.rigidbody->IsKinematic) {
        auto* rb = _vehicle ? _vehicle->RB() : nullptr;
        const float own = rb ? rb->Mass : 0.0f;
        const float ratio =
            own > 0.0f ? glm::clamp(collision.rigidbody->Mass / own, 0.0f, 1.0f) : 1.0f;
        if (ratio <= kLightBodyRatio) massFactor = std::sqrt(ratio);
    }
    // A first touch counts by speed alone. A lasting contact may be nearly still yet press hard,
    // so there the larger of speed and impulse counts.
    const float strength = fromStay ? glm::max(speed, impulse) : speed;
    if (!std::isfinite(strength) || strength * DamageFactor <= 1.0f) return;

    glm::vec3 force(0.0f), normal(0.0f);
    // When the impulse outweighs the speed, all contacts share this one force, and the normal runs
    // along it, so SetDamage sees a square hit.
    if (fromStay && impulse > speed) {
        force = ClampLength(collision.impulse * kImpulseScale, MaxImpulseMagnitude);
        const float l = glm::length(collision.impulse);
        normal = l > kSmallLength ? collision.impulse / l : glm::vec3(0.0f);
    }
    for (int i = 0; i < count; ++i) {
        const auto& contact = collision.contacts[size_t(i)];
        if (!fromStay) {
            force = collision.relativeVelocity;
            normal = contact.normal;
        } else {
            if (speed > impulse) {
                force = collision.relativeVelocity;
                normal = contact.normal;
            }
            // The force must push into the car. If it points from the centre out towards the
            // contact it is reversed, and the normal with it, so the angle between the two stays
            // the same.
            if (glm::dot(contact.point - CenterPoint(), force) > 0.0f) {
                force = -force;
                normal = -normal;
            }
        }
        SetDamage({contact.point, force, normal, massFactor});
        if (EnableLogAndGizmo) {
            GizmosData[CurrentGizmoIndex] = {contact.point, normal, force};
            // The index wraps round after kGizmoCount entries, so the newest hit replaces the
            // oldest.
            CurrentGizmoIndex = (CurrentGizmoIndex + 1) % kGizmoCount;
        }
    }
    if (EnableLogAndGizmo) {
        if (fromStay && impulse >= speed)
            engine::Log("impuls {0}", impulse);
        else
            engine::Log("relativeVelocity {0}", speed);
    }
    // Done once after all contacts, so a mesh hit by two of them is rewritten and its collider
    // updated only once.
    FinalizeDamage();
    LastHitTime = engine::Time::time;
}

// Applies one contact. Vertices, moveable parts and detachable parts react at once, but damage to
// the damageable parts is only noted, so a call from elsewhere needs FinalizeDamage after it to
// show dents and take health.
void VehicleDamageController::SetDamage(const DamageData& data) {
    const glm::vec3 F = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const float m = glm::length(F);
    const glm::vec3 dir = m > kSmallLength ? F / m : glm::vec3(0.0f);
    const float facing = engine::Clamp01(glm::dot(dir, data.SurfaceNormal));
    glm::vec3 toCentre = CenterPoint() - data.DamagePoint;
    const float toLength = glm::length(toCentre);
    toCentre = toLength < kSmallLength ? glm::vec3(0.0f) : toCentre / toLength;
    // Weighs how squarely the force meets the surface and how far it aims at the centre. A square
    // hit aimed at the centre gives 1 * (1 + 1) * 0.3 = 0.6, one passing at right angles to the
    // centre 0.3, and one aimed straight away from it 0. The negated test below also stops a NaN.
    const float k = facing * (glm::dot(dir, toCentre) + 1.0f) * 0.3f;
    if (!(k > kLeastEffect)) return;
    const float damage = m * DamageFactor * data.MassFactor;
    // The reach grows with the damage. With the defaults, a force of 25 at full mass factor gives
    // 3 * 25 / 50 = 1.5, and a mass factor of 0.2 shrinks that to 0.3.
    const float R = MaxDeformRadiusInMaxMag * damage / MaxCollisionMagnitude;
    const float R2 = R * R;
    // A radius of zero would make the falloff divide by zero.
    if (!(R2 > 0.0f)) return;
    const float J = DamageFactor * k * 0.01f;
    // The curve is read at the squared share of the radius, so a point halfway out reads it at
    // 0.25, not 0.5.
    auto falloff = [&](float d2) { return DamageDistanceCurve.Evaluate(d2 / R2); };

    for (auto& entry : _damageableMeshes) {
        if (!entry.Transform || !entry.Mesh) continue;
        const auto& t = entry.Transform->transform;
        // Point and force are taken into the mesh's own space once, which spares converting every
        // vertex to world space.
        const glm::vec3 P = t.InverseTransformPoint(data.DamagePoint);
        const glm::vec3 f = t.InverseTransformVector(F);
        auto bounds = entry.Mesh->Bounds();
        if (bounds.Empty()) bounds = entry.Mesh->Data().ComputeBounds();
        const glm::vec3 grow(R * 0.5f);
        if (glm::any(glm::lessThan(P, bounds.min - grow)) ||
            glm::any(glm::greaterThan(P, bounds.max + grow)))
            continue;
        for (auto& v : entry.verts) {
            const glm::vec3 d = v - P;
            const float d2 = glm::dot(d, d);
            if (d2 >= R2) continue;
            const float noise =
                UseNoise ? engine::PerlinNoise(v.x * NoiseSize, v.y * NoiseSize) + 0.5f : 1.0f;
            // With the default factors, a force of 25 and k of 0.6 make J 0.006, so a vertex moves
            // 25 * 0.006 * 0.3 = 0.045 where falloff and noise are both 1. Dents add up over hits,
            // as the vertex moves on from where it is now.
            v += f * J * DeformMultiplier * falloff(d2) * noise;
            entry.damaged = true;
        }
    }
    for (auto& record : _damageableObjects) {
        if (!record.part || record.part->Health <= 0.0f) continue;
        const glm::vec3 centre =
            record.part->GetTransform().TransformPoint(record.part->LocalCenterPoint());
        const glm::vec3 d = centre - data.DamagePoint;
        const float d2 = glm::dot(d, d);
        // Contacts of one collision don't add up for a part: if they give 5 and 8, it takes 8.
        if (d2 < R2) record._damage = glm::max(record._damage, k * damage * falloff(d2));
    }
    for (auto& part : MoveObjects) {
        if (!part || part->Health <= 0.0f) continue;
        const auto& t = part->GetTransform();
        const glm::vec3 d = t.TransformPoint(part->LocalCenterPoint()) - data.DamagePoint;
        const float d2 = glm::dot(d, d);
        if (d2 >= R2) continue;
        // The push is handed over in the space of the part's parent, or in world space if it has
        // none.
        glm::vec3 local = t.Parent() ? t.Parent()->InverseTransformVector(F) : F;
        part->MoveObject(local * J * falloff(d2) * DeformMultiplier);
    }
    for (auto& part : _detachableObjects) {
        if (!part) continue;
        const glm::vec3 P = part->GetTransform().InverseTransformPoint(data.DamagePoint);
        // Every check point within reach counts separately, so a part with two points near the hit
        // is given two forces.
        for (const auto& point : part->DamageCheckPoints) {
            const glm::vec3 d = point - P;
            const float d2 = glm::dot(d, d);
            if (d2 < R2) part->SetDamageForce(damage * k * falloff(d2));
        }
    }
    // Raised for each contact that gets this far, before FinalizeDamage, so listeners run while
    // the meshes still show the old shape.
    OnDamageAction.Raise(data);
}

void VehicleDamageController::FinalizeDamage() {
    for (auto& entry : _damageableMeshes) {
        if (!entry.damaged) continue;
        entry.damaged = false;
        WriteMesh(entry);
    }
    for (auto& record : _damageableObjects) {
        if (record.part && record._damage > 0.0f) record.part->SetDamage(record._damage);
        // Cleared even when the part is gone, so the next collision starts from nothing.
        record._damage = 0.0f;
    }
}

bool VehicleDamageController::RepairLocked() const {
    return engine::Time::unscaledTime < _repairUnlockAt;
}

// The lock is a time stamp, so it lifts even if this car was switched off meanwhile.
bool VehicleDamageController::TryRepair() {
    if (RepairLocked()) return false;
    _repairUnlockAt = engine::Time::unscaledTime + REPAIR_DELAY;
    if (IsActiveAndEnabled()) {
        StartRoutine(SmoothRestore());
    } else {
        // No frames to ease over while switched off: take the first shape at once.
        for (size_t i = 0; i < _damageableMeshes.size(); ++i) {
            auto& entry = _damageableMeshes[i];
            entry.verts = _initialVerts[i];
            entry.damaged = false;
            WriteMesh(entry);
        }
    }
    // Parts are restored right away in both cases; only the shape of the meshes is eased.
    for (auto& record : _damageableObjects)
        if (record.part) record.part->Restore();
    if (_vehicle) _vehicle->Events().OnRestore();
    return true;
}

// Each frame closes a growing share of the distance that is left. With frames of 0.25 s the rest
// of a dent goes from 1 to 0.75, 0.375, 0.094 and then 0, as the last share is 1. A hit taken
// meanwhile moves the same vertices, so its dent is eased away as well.
engine::Routine VehicleDamageController::SmoothRestore() {
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime;
        const float share = engine::Clamp01(t);
        for (size_t i = 0; i < _damageableMeshes.size(); ++i) {
            auto& entry = _damageableMeshes[i];
            entry.damaged = false;
            if (!entry.Mesh) continue;
            bool moved = false;
            for (size_t j = 0; j < entry.verts.size(); ++j) {
                const glm::vec3 before = entry.verts[j];
                entry.verts[j] += (_initialVerts[i][j] - entry.verts[j]) * share;
                moved = moved || entry.verts[j] != before;
            }
            // An untouched mesh is not written again, so its collision shape is not rebuilt.
            if (moved) WriteMesh(entry);
        }
        if (t >= 1.0f) co_return;
    }
}

// The drawn mesh takes the current vertices, and the collision mesh its new shape.
void VehicleDamageController::WriteMesh(DamageMeshData& entry) {
    if (!entry.Mesh) return;
    // Positions go in first, because normals and bounds are worked out from them. SetDamage uses
    // those bounds to decide whether the next hit reaches this mesh.
    entry.Mesh->SetPositions(entry.verts);
    if (CalculateNormals) entry.Mesh->RecalculateNormals();
    entry.Mesh->RecalculateBounds();
    if (auto* collider = entry.MeshCollider.Get()) collider->SetVertices(entry.verts);
}

std::vector<engine::MeshCollider*> VehicleDamageController::DeformableColliders() const {
    std::vector<engine::MeshCollider*> colliders;
    for (const auto& entry : _damageableMeshes)
        if (auto* collider = entry.MeshCollider.Get()) colliders.push_back(collider);
    return colliders;
}

// Collision-only meshes are left out through the drawn flag in the loop condition.
float VehicleDamageController::LargestDent() const {
    float largest = 0.0f;
    for (size_t i = 0; i < _damageableMeshes.size(); ++i)
        for (size_t j = 0; j < _damageableMeshes[i].verts.size() && _damageableMeshes[i].drawn; ++j)
            largest = glm::max(largest,
                               glm::distance(_damageableMeshes[i].verts[j], _initialVerts[i][j]));
    return largest;
}

glm::vec3 VehicleDamageController::DeepestDentPoint() const {
    // Starting below zero lets the first drawn vertex count even on a car without dents, so the
    // car's own position is returned only if there are no drawn vertices. Among equal offsets the
    // first one found stays.
    float largest = -1.0f;
    glm::vec3 point = GetTransform().Position();
    for (size_t i = 0; i < _damageableMeshes.size(); ++i) {
        const auto& entry = _damageableMeshes[i];
        for (size_t j = 0; j < entry.verts.size() && entry.drawn; ++j) {
            const float offset = glm::distance(entry.verts[j], _initialVerts[i][j]);
            if (offset <= largest) continue;
            largest = offset;
            point = entry.Transform ? entry.Transform->transform.TransformPoint(_initialVerts[i][j])
                                    : _initialVerts[i][j];
        }
    }
    return point;
}

// Copies the tuning values only. The ignore lists hold handles to particular objects, so they are
// left as they are, and so is the logging switch.
void VehicleDamageController::CopySettings(const VehicleDamageController& other) {
    DamageDistanceCurve = other.DamageDistanceCurve;
    DamageFactor = other.DamageFactor;
    MaxCollisionMagnitude = other.MaxCollisionMagnitude;
    MaxImpulseMagnitude = other.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = other.MaxDeformRadiusInMaxMag;
    DeformMultiplier = other.DeformMultiplier;
    MaxContactPoints = other.MaxContactPoints;
    MinTimeBetweenCollisions = other.MinTimeBetweenCollisions;
    UseNoise = other.UseNoise;
    NoiseSize = other.NoiseSize;
    CalculateNormals = other.CalculateNormals;
}

}  // namespace Tovr
