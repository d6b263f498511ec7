#pragma once
// Trigger contacts turned into events, for pieces that live elsewhere than
// the trigger's object (the car's damage dealer, a checkpoint's volume).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}

class TriggerEnterExit : public engine::Component {
public:
    using TriggerEvent = engine::Event<engine::Collider&>;
    TriggerEvent OnEnterTrigger;
    TriggerEvent OnExitTrigger;

private:
    void OnTriggerEnter(engine::Collider& other) override { OnEnterTrigger.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { OnExitTrigger.Raise(other); }
};

class TriggerStay : public engine::Component {
public:
    using TriggerEvent = engine::Event<engine::Collider&>;
    TriggerEvent OnStayTrigger;

private:
    void OnTriggerStay(engine::Collider& other) override { OnStayTrigger.Raise(other); }
};
