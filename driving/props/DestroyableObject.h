#pragma once
// A prop that cars can drive through above a speed (a fence, a stall): its
// whole form is swapped for its broken form and its collider stops, and the
// prop goes 10 s later unless it is meant to stay broken.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/scene/physics/Collider.h"

class DestroyableObject : public engine::Component {
public:
    static constexpr float DESTROY_DELAY = 10.0f;  // seconds

    engine::Handle<engine::Object> _wholeObject, _destroyedObject;
    engine::Handle<engine::Collider> _collider;
    float _speedToDestroy = 0.0f;
    bool _canBeDestroyed = true;

    void Fields(engine::FieldList& field) override {
        field("_wholeObject", _wholeObject);
        field("_destroyedObject", _destroyedObject);
        field("_collider", _collider);
        field("_speedToDestroy", _speedToDestroy);
        field("_canBeDestroyed", _canBeDestroyed);
    }

    float SpeedToDestroy() const { return _speedToDestroy; }
    bool Destroyed() const { return destroyed_; }
    void Destroy();
    void SetTrigger(bool state);

private:
    void Awake() override;
    bool destroyed_ = false;
};
