/*
 * Keeps the pedal and steering commands that a concrete driver writes and the car reads through
 * its CarControl link. Starting takes that link and copies the tuning; destruction gives the link
 * back. Trigger volumes drive the boost flag separately, with one volume active at a time.
 */
#include "control/ai/BaseAIControl.h"

#include "control/ai/AITrigger.h"
#include "control/ai/DriverGeometry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/physics/Collider.h"
#include "vehicle/car/CarController.h"

namespace Tovr {

void BaseAIControl::Fields(engine::FieldList& field) {
    field("AIConfigAsset", AIConfigAsset);
}

void BaseAIControl::SetAcceleration(float value) {
    _acceleration = DriverGeometry::Finite(value);
}
void BaseAIControl::SetBrakeReverse(float value) {
    _brakeReverse = DriverGeometry::Finite(value);
}
void BaseAIControl::SetHorizontal(float value) {
    _horizontal = DriverGeometry::Finite(value);
}

// Splits one signed command so that it never leaves both pedals pressed: -0.4 gives throttle 0 and
// brake 0.4, and 0 releases both.
void BaseAIControl::SetVertical(float value) {
    value = DriverGeometry::Finite(value);
    _acceleration = value > 0.0f ? value : 0.0f;
    _brakeReverse = value < 0.0f ? -value : 0.0f;
}

void BaseAIControl::ClearPedals() {
    _acceleration = _brakeReverse = _horizontal = 0.0f;
}

bool BaseAIControl::BindCar() {
    _car = GetObject().GetComponent<CarController>();
    if (!_car) return false;
    _car->CarControl = this;
    return true;
}

// Clears the link only while it still points here, so another driver that has since taken the car
// keeps it.
void BaseAIControl::ReleaseCar() {
    if (_car && _car->CarControl == this) _car->CarControl = nullptr;
}

void BaseAIControl::BaseStart() {
    BindCar();
    if (AIConfigAsset) {
        BaseAIConfig = AIConfigAsset->AIConfig;
    } else {
        engine::LogError("AIConfig not found");
        BaseAIConfig = Tovr::BaseAIConfig{};
    }
}

void BaseAIControl::OnDestroy() {
    // The car must not read a driver that is gone.
    ReleaseCar();
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
    // The old volume's boost ends before the new one draws, so it does not carry over.
    if (_activeTrigger && _activeTrigger->BoostProbability > 0.0f && _boost) _boost = false;
    _activeTrigger = trigger;
    if (trigger && trigger->BoostProbability > 0.0f &&
        engine::Random::Value() < trigger->BoostProbability) {
        _boost = true;
    }
}

void BaseAIControl::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.GetObject().GetComponent<AITrigger>();
    if (trigger && trigger != _activeTrigger.Get()) SetActiveTrigger(trigger);
}

// Where volumes overlap the last one entered is active, so leaving the earlier one changes
// nothing.
void BaseAIControl::OnTriggerExit(engine::Collider& other) {
    if (_activeTrigger && &other.GetObject() == &_activeTrigger->GetObject()) {
        SetActiveTrigger(nullptr);
    }
}

}  // namespace Tovr
