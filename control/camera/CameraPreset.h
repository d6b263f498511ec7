#pragma once
// One view of the chase camera: third person at a distance that grows with
// the car's size (between the poses of two markers), or first person from the
// car's cabin point, with how the view turns, shifts with speed and shakes.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace Tovr {

struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    float LookingBackLimitAngle = 170.0f;  // first person: largest yaw, degrees
    float LookingBackXOffset = 0.15f;      // first person: head shift at that yaw, metres
    engine::Handle<engine::Object> MinCameraLocalPosition, MaxCameraLocalPosition;
    glm::vec3 _velocityOffset{0.0f};  // view offset per metre per second
    float MinTargetVehicleSize = 5.0f;
    float MaxTargetVehicleSize = 40.0f;
    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20.0f;
    float BrakeGForceMultiplier = 10.0f;
    float GForceLerp = 0.01f;
    bool EnableRotation = false;
    bool OnlyYRotation = false;
    float MinVerticalAngle = -15.0f;
    float MaxVerticalAngle = 40.0f;
    float SetRotationSpeed = 5.0f;  // per second
    float AdditionalRotationMultiplier = 0.5f;
    bool EnableShake = true;
    glm::vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1.0f;
    float MinSpeedForStartShake = 15.0f;  // metres per second
    float MaxSpeedForMaxShake = 60.0f;

    glm::vec3 GetMinLocalPosition{0.0f}, GetMaxLocalPosition{0.0f};
    glm::quat GetMinLocalRotation{1, 0, 0, 0}, GetMaxLocalRotation{1, 0, 0, 0};

    void Fields(engine::FieldList& field);

    glm::vec3 VelocityOffset() const { return _velocityOffset; }
    /// Takes the markers' poses and removes the markers.
    void Init();
    glm::vec3 GetLocalPosition(float targetSize) const;
    glm::quat GetLocalRotation(float targetSize) const;

private:
    float SizeFraction(float targetSize) const;
};

}  // namespace Tovr
