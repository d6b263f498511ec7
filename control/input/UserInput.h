#pragma once
// The player's driver. Given the player's car it becomes the car's driving
// input; each frame it reads the named axes and buttons and the on-screen
// controls, turns key presses and on-screen buttons into car commands
// (gears, trailer, reset, repair, lights, turn signals, ABS, ESP, wheel
// stiffness, radio, boost) and measures the player's camera drag.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "control/rig/InitializePlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "vehicle/control/ICarControl.h"

namespace Tovr {

class CarLighting;

class UserInput : public InitializePlayer, public ICarControl {
public:
    float _horizontalChangeSpeed = 10.0f;  // units per second toward the steering target
    float _cameraRotateSensitivity = 1.0f;

    UserInput();
    ~UserInput() override;
    void Fields(engine::FieldList& field) override;

    bool Initialize(VehicleController* vehicle) override;

    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return _pitch; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }

    glm::vec2 PrevMousePos{0.0f};
    glm::vec2 ViewDelta{0.0f};
    bool ManualCameraRotation = false;

    /// The player asked for the next camera preset.
    engine::Event<> OnChangeViewAction;
    engine::Event<> OnDestroyAction;
    static std::vector<UserInput*>& Inputs();

    // Handlers of the on-screen controls.
    void ResetCar(int clickNumber);
    void RepairCar();
    void SwitchWheelsStiffness();
    void EnableABS();
    void EnableESP();
    void EnableRadio();
    void EnableBoost(bool state) { _boost = state; }
    void OnLeftTurn();
    void OnRightTurn();
    void OnAlarm();
    void OnPauseClicked();

    /// Whether an interface element lies under this screen point (bottom-left origin).
    static bool IsPointerOverUIObject(glm::vec2 position, int64_t pointer);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadCameraDrag();
    void ReadDriving();
    void ReadCommands();

    float _acceleration = 0.0f, _brakeReverse = 0.0f, _horizontal = 0.0f, _pitch = 0.0f;
    bool _handBrake = false, _boost = false;
    float _targetHorizontal = 0.0f;
    int64_t _fingerIdRotateCamera = 0;
    engine::Handle<CarLighting> _lighting;
};

}  // namespace Tovr
