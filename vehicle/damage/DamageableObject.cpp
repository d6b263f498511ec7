/*
 * Carries a part from full health through hits to death and back. InitDamageObject records the
 * starting health once, and both HealthPercent and Restore rely on it, so it must run before the
 * first hit. SetDamage and Kill ignore a dead part until its health is restored.
 */
#include "vehicle/damage/DamageableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/render/MeshRenderer.h"

namespace Tovr {

glm::vec3 DamageableObject::LocalCenterPoint() const {
    if (centreKnown_) return localCenter_;
    // Marked before the search, so a part without a mesh is looked up once and keeps the zero
    // centre.
    centreKnown_ = true;
    auto* renderer = GetObject().GetComponent<engine::MeshRenderer>();
    auto mesh = renderer ? renderer->GetMesh() : nullptr;
    if (!mesh || mesh->Data().positions.empty()) return localCenter_;
    glm::dvec3 sum(0.0);
    for (const auto& v : mesh->Data().positions)
        sum += glm::dvec3(v);
    localCenter_ = glm::vec3(sum / double(mesh->Data().positions.size()));
    return localCenter_;
}

void DamageableObject::InitDamageObject() {
    if (IsInited) return;
    IsInited = true;
    InitHealth = Health;
    HealthPercent = 1.0f;
}

float DamageableObject::GetClampedDamage(float damage) const {
    // Positive infinity counts as the largest allowed hit; NaN fails the comparison and does
    // nothing.
    if (!std::isfinite(damage)) return damage > 0.0f ? MaxDamage : 0.0f;
    return std::clamp(damage, 0.0f, MaxDamage);
}

void DamageableObject::SetDamage(float damage) {
    damage = GetClampedDamage(damage);
    if (Health <= 0.0f) return;
    // With 100 health and a MaxDamage of 30, a hit of 50 leaves 70, a HealthPercent of 0.7, and
    // raises -30.
    Health -= damage;
    HealthPercent = InitHealth > 0.0f ? std::clamp(Health / InitHealth, 0.0f, 1.0f) : 0.0f;
    OnChangeHealthAction.Raise(-damage);
    if (Health <= 0.0f) {
        OnDeathAction.Raise();
        DoDeath();
    }
}

void DamageableObject::Kill() {
    if (Health <= 0.0f) return;
    OnChangeHealthAction.Raise(-Health);
    Health = 0.0f;
    HealthPercent = 0.0f;
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::Death() {
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::Restore() {
    Health = InitHealth;
    HealthPercent = 1.0f;
}

void MoveableDO::Awake() {
    InitDamageObject();
    _initialPosition = GetTransform().localPosition;
}

void MoveableDO::MoveObject(glm::vec3 offset) {
    if (std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z))
        GetTransform().localPosition += offset;
}

void MoveableDO::Restore() {
    DamageableObject::Restore();
    GetTransform().localPosition = _initialPosition;
}

}  // namespace Tovr
