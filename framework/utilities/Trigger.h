#pragma once
// A trigger volume that reports only colliders on its layers, and never a
// traffic car, so traffic cannot set off a checkpoint.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

class Trigger : public engine::Component {
public:
    unsigned _layers = ~0u;  // layer mask

    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnStay;
    engine::Event<engine::Collider&> OnExit;

    void Fields(engine::FieldList& field) override { field("_layers", _layers); }

    /// Whether a collider on `other` is reported.
    bool Passes(const engine::Object& other) const;

    enum class Phase { Enter, Stay, Exit };
    /// Raises the phase's event when the collider's object passes the filter.
    void Report(Phase phase, engine::Collider& collider, const engine::Object& colliderObject);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
