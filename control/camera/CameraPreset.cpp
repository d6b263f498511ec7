/*
 * Turns two marker objects into stored poses and later blends between them by vehicle size. Init
 * has to run before the pose getters, which otherwise blend the default zero positions and
 * identity rotations. First person skips the blend and answers with the origin and no rotation.
 */
#include "control/camera/CameraPreset.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Tovr {

void CameraPreset::Fields(engine::FieldList& field) {
    field("PresetName", PresetName);
    field("IsFirstPerson", IsFirstPerson);
    field("LookingBackLimitAngle", LookingBackLimitAngle);
    field("LookingBackXOffset", LookingBackXOffset);
    field("MinCameraLocalPosition", MinCameraLocalPosition);
    field("MaxCameraLocalPosition", MaxCameraLocalPosition);
    field("VelocityOffset", _velocityOffset);
    field("MinTargetVehicleSize", MinTargetVehicleSize);
    field("MaxTargetVehicleSize", MaxTargetVehicleSize);
    field("EnableGForceOffset", EnableGForceOffset);
    field("AccelerationGForceMultiplier", AccelerationGForceMultiplier);
    field("BrakeGForceMultiplier", BrakeGForceMultiplier);
    field("GForceLerp", GForceLerp);
    field("EnableRotation", EnableRotation);
    field("OnlyYRotation", OnlyYRotation);
    field("MinVerticalAngle", MinVerticalAngle);
    field("MaxVerticalAngle", MaxVerticalAngle);
    field("SetRotationSpeed", SetRotationSpeed);
    field("AdditionalRotationMultiplier", AdditionalRotationMultiplier);
    field("EnableShake", EnableShake);
    field("ShakeCameraRadius", ShakeCameraRadius);
    field("ShakeSpeed", ShakeSpeed);
    field("MinSpeedForStartShake", MinSpeedForStartShake);
    field("MaxSpeedForMaxShake", MaxSpeedForMaxShake);
}

void CameraPreset::Init() {
    // Copies a marker's local pose, then destroys the marker and clears its handle. With no marker
    // it leaves the outputs untouched and returns false.
    auto take = [](engine::Handle<engine::Object>& marker, glm::vec3& position,
                   glm::quat& rotation) {
        if (!marker) return false;
        position = marker->transform.localPosition;
        rotation = marker->transform.localRotation;
        marker->GetWorld().Destroy(marker.Get());
        marker = nullptr;
        return true;
    };
    // First person does not use the poses, but its markers are still removed from the world.
    if (IsFirstPerson) {
        for (auto* marker : {&MinCameraLocalPosition, &MaxCameraLocalPosition}) {
            if (*marker) (*marker)->GetWorld().Destroy(marker->Get());
            *marker = nullptr;
        }
        return;
    }
    take(MinCameraLocalPosition, GetMinLocalPosition, GetMinLocalRotation);
    // Without a second marker the first pose serves for all sizes. A repeated Init would also end
    // up here, because the markers are gone by then, and would overwrite the largest-size pose.
    if (!take(MaxCameraLocalPosition, GetMaxLocalPosition, GetMaxLocalRotation)) {
        GetMaxLocalPosition = GetMinLocalPosition;
        GetMaxLocalRotation = GetMinLocalRotation;
    }
}

// Maps a size to 0..1 across the range: with the default 5 to 40, a size of 22.5 gives 17.5 / 35 =
// 0.5, and 50 gives 1.
float CameraPreset::SizeFraction(float targetSize) const {
    const float span = MaxTargetVehicleSize - MinTargetVehicleSize;
    // An empty or reversed range answers 0, the smallest-size pose. This must come before
    // std::clamp, which is undefined when its lower bound exceeds the upper, and it also avoids
    // dividing by zero.
    if (!(span > 0.0f)) return 0.0f;
    const float size = std::clamp(targetSize, MinTargetVehicleSize, MaxTargetVehicleSize);
    return std::clamp((size - MinTargetVehicleSize) / span, 0.0f, 1.0f);
}

glm::vec3 CameraPreset::GetLocalPosition(float targetSize) const {
    if (IsFirstPerson) return glm::vec3(0.0f);
    return glm::mix(GetMinLocalPosition, GetMaxLocalPosition, SizeFraction(targetSize));
}

glm::quat CameraPreset::GetLocalRotation(float targetSize) const {
    if (IsFirstPerson) return glm::quat(1, 0, 0, 0);
    // Blending quaternions linearly shortens them, so the result is brought back to unit length to
    // stay a pure rotation.
    return glm::normalize(
        glm::lerp(GetMinLocalRotation, GetMaxLocalRotation, SizeFraction(targetSize)));
}

}  // namespace Tovr
