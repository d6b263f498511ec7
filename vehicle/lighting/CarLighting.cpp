/*
 * Sorts the lamps under its object by type and switches each group as a whole. Reverse lamps
 * follow the car's gear event, brake lamps are polled in Update, and turn signals blink in a
 * routine. The group switches walk the AdditionalLighting chain, so one call reaches every linked
 * lighting, each with its own lamps and event. The walk ends at an empty link, so the chain must
 * not loop back.
 */
#include "vehicle/lighting/CarLighting.h"

#include "engine/core/Object.h"
#include "vehicle/car/CarController.h"

namespace Tovr {

void CarLighting::Awake() {
    for (auto* lamp : GetObject().GetComponentsInChildren<LightObject>()) {
        switch (lamp->CarLightType) {
            case CarLightType::Main:
                MainLights.push_back(lamp);
                break;
            case CarLightType::Brake:
                BrakeLights.push_back(lamp);
                break;
            case CarLightType::TurnLeft:
                LeftTurnLights.push_back(lamp);
                break;
            case CarLightType::TurnRight:
                RightTurnLights.push_back(lamp);
                break;
            case CarLightType::Reverse:
                ReverseLights.push_back(lamp);
                break;
        }
    }
}

void CarLighting::Start() {
    SetCar(GetObject().GetComponent<CarController>());
    for (auto* list :
         {&MainLights, &ReverseLights, &BrakeLights, &LeftTurnLights, &RightTurnLights})
        for (auto* lamp : *list)
            lamp->TryInitSoftSwitch();
}

void CarLighting::OnDestroy() {
    if (_car) _car->OnChangeGearAction.Unsubscribe(_gear);
}

void CarLighting::SetCar(CarController* car) {
    // The old car is let go first: its gear changes no longer arrive after this, so the reverse
    // lamps are put out here.
    if (_car) {
        _car->OnChangeGearAction.Unsubscribe(_gear);
        SetActiveReverse(false);
    }
    _car = car;
    if (car)
        _gear = car->OnChangeGearAction.Subscribe(*this, [this](int gear) { OnChangeGear(gear); });
}

void CarLighting::Update() {
    const bool braking = _car && _car->CurrentBrake > 0.0f;
    // Lamps and listeners are touched only when braking starts or ends, not every frame.
    if (braking == _inBrake) return;
    _inBrake = braking;
    SetActiveBrake(braking);
}

void CarLighting::OnChangeGear(int gear) {
    SetActiveReverse(gear < 0);
}

// One kind of lamps, on this lighting and every lighting down the chain.
void CarLighting::SetList(std::vector<LightObject*>& lamps, CarLightType type, bool on) {
    for (auto* lamp : lamps)
        lamp->Switch(on, false);
    OnSetActiveLight.Raise(type, on);
}

void CarLighting::SetActiveMainLights(bool on) {
    for (CarLighting* l = this; l; l = l->AdditionalLighting.Get())
        l->SetList(l->MainLights, CarLightType::Main, on);
}

void CarLighting::SetActiveBrake(bool on) {
    for (CarLighting* l = this; l; l = l->AdditionalLighting.Get())
        l->SetList(l->BrakeLights, CarLightType::Brake, on);
}

void CarLighting::SetActiveReverse(bool on) {
    for (CarLighting* l = this; l; l = l->AdditionalLighting.Get())
        l->SetList(l->ReverseLights, CarLightType::Reverse, on);
}

void CarLighting::SwitchMainLights() {
    // Only this lighting's own lamps decide whether the toggle works; the new state then goes to
    // the whole chain, whatever each link showed before.
    if (MainLights.empty()) return;
    _mainLightsIsOn = !_mainLightsIsOn;
    SetActiveMainLights(_mainLightsIsOn);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    for (CarLighting* l = this; l; l = l->AdditionalLighting.Get()) {
        l->TurnsDisable();
        // Asking for the running state again turns it off: Left then Left ends in Off, while Left
        // then Right swaps to Right. Each link compares against its own state.
        if (state == l->_currentTurnsState) {
            if (state == TurnsStates::Left)
                l->OnSetActiveLight.Raise(CarLightType::TurnLeft, false);
            if (state == TurnsStates::Right || state == TurnsStates::Alarm)
                l->OnSetActiveLight.Raise(CarLightType::TurnRight, false);
            l->_currentTurnsState = TurnsStates::Off;
        } else {
            l->_currentTurnsState = state;
            l->_turnsCoroutine = l->StartRoutine(l->Blink(state));
        }
    }
}

void CarLighting::TurnsDisable() {
    // The routine is stopped before the lamps go dark, or it could light them again.
    if (_turnsCoroutine) StopRoutine(_turnsCoroutine);
    _turnsCoroutine = {};
    for (auto* lamp : _activeTurns)
        lamp->Switch(false, false);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

engine::Routine CarLighting::Blink(TurnsStates state) {
    switch (state) {
        case TurnsStates::Alarm:
            _activeTurns = LeftTurnLights;
            _activeTurns.insert(_activeTurns.end(), RightTurnLights.begin(), RightTurnLights.end());
            // Alarm blinks both sides but is announced as TurnRight alone, and TurnsEnable reports
            // its end under the same type.
            OnSetActiveLight.Raise(CarLightType::TurnRight, true);
            break;
        case TurnsStates::Right:
            _activeTurns = RightTurnLights;
            OnSetActiveLight.Raise(CarLightType::TurnRight, true);
            break;
        case TurnsStates::Left:
            _activeTurns = LeftTurnLights;
            OnSetActiveLight.Raise(CarLightType::TurnLeft, true);
            break;
        case TurnsStates::Off:
            _activeTurns.clear();
            break;
    }
    const float half = TurnsSwitchHalfRepeatTime;
    // Does not end by itself; TurnsDisable stops it. Lamps are lit for one half and dark for the
    // other, so a half of 0.5 repeats every second. The time is read once before the loop, so a
    // change applies from the next start.
    while (true) {
        for (auto* lamp : _activeTurns)
            lamp->Switch(true, false);
        co_await engine::Seconds{half};
        for (auto* lamp : _activeTurns)
            lamp->Switch(false, false);
        co_await engine::Seconds{half};
    }
}

}  // namespace Tovr
