#pragma once
// A car part with health: the engine, wheels, lamps, glass. Damage lowers the
// health (at most MaxDamage a hit); at 0 the part dies once; a repair brings
// the health back. MoveableDO is a part that impacts also push out of place.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace Tovr {

class DamageableObject : public engine::Component {
public:
    float Health = 100.0f;
    float MaxDamage = std::numeric_limits<float>::infinity();

    void Fields(engine::FieldList& field) override {
        field("Health", Health);
        field("MaxDamage", MaxDamage);
    }

    float InitHealth = 0.0f;
    float HealthPercent = 1.0f;
    bool IsInited = false;
    bool IsDead() const { return Health <= 0.0f; }

    /// Change of health, negative for damage.
    engine::Event<float> OnChangeHealthAction;
    engine::Event<> OnDeathAction;

    /// The mean of the vertices of the part's mesh, in its own space, found on
    /// first use; zero without a mesh.
    glm::vec3 LocalCenterPoint() const;
    void SetLocalCenterPoint(glm::vec3 centre) {
        localCenter_ = centre;
        centreKnown_ = true;
    }

    virtual void InitDamageObject();
    float GetClampedDamage(float damage) const;
    virtual void SetDamage(float damage);
    void Kill();
    void Death();
    virtual void DoDeath() {}
    virtual void Restore();

protected:
    void Awake() override { InitDamageObject(); }

private:
    mutable glm::vec3 localCenter_{0.0f};
    mutable bool centreKnown_ = false;
};

class MoveableDO : public DamageableObject {
public:
    virtual void MoveObject(glm::vec3 offset);
    void Restore() override;

protected:
    void Awake() override;
    glm::vec3 _initialPosition{0.0f};
};

}  // namespace Tovr
