#pragma once
// A car's lamps: headlights the player toggles, brake lights that follow the
// brake, reverse lights that follow the gear, and indicators and hazard lights
// that blink. A towed trailer's lighting chains behind the car's, so that
// every command reaches both.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "vehicle/lighting/LightObject.h"

namespace Tovr {

class CarController;

enum class TurnsStates { Off = 0, Left = 1, Right = 2, Alarm = 3 };

class CarLighting : public engine::Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  // seconds on, then as long off

    void Fields(engine::FieldList& field) override {
        field("TurnsSwitchHalfRepeatTime", TurnsSwitchHalfRepeatTime);
    }

    std::vector<LightObject*> MainLights, LeftTurnLights, RightTurnLights, BrakeLights,
        ReverseLights;

    CarController* Car() const { return _car.Get(); }
    void SetCar(CarController* car);
    bool InBrake() const { return _inBrake; }
    bool MainLightsIsOn() const { return _mainLightsIsOn; }
    TurnsStates CurrentTurnsState() const { return _currentTurnsState; }

    /// Raised with the kind and the new state, after each change of a kind's lamps.
    engine::Event<CarLightType, bool> OnSetActiveLight;
    /// The next lighting of the chain: a towed trailer's.
    engine::Handle<CarLighting> AdditionalLighting;

    void SetActiveMainLights(bool on);
    void SetActiveBrake(bool on);
    void SetActiveReverse(bool on);
    void SwitchMainLights();
    void TurnsEnable(TurnsStates state);
    void TurnsDisable();
    void SwithOffAllLights();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnChangeGear(int gear);
    void SetList(std::vector<LightObject*>& lamps, CarLightType type, bool on);
    engine::Routine Blink(TurnsStates state);

    engine::Handle<CarController> _car;
    engine::Connection _gear;
    bool _inBrake = false, _mainLightsIsOn = false;
    engine::RoutineId _turnsCoroutine;
    std::vector<LightObject*> _activeTurns;
    TurnsStates _currentTurnsState = TurnsStates::Off;
};

}  // namespace Tovr
