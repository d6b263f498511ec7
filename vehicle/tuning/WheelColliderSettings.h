/*
 * Holds one wheel collider's values as an asset: mass, suspension and a friction curve each for
 * the forward and sideways directions. The smaller structs list their own values in Fields, and
 * the asset nests them under keys of its own. Reading goes through the accessors, while the public
 * members let code fill in a set directly.
 */
#pragma once
// A wheel collider's whole set-up as data: the drift sets loaded by path
// ("Tuning/CarSettings/WheelColliders/FrontDrift", ".../RearDrift"), and the
// snapshot a wheel takes of its own collider so that ESP on can bring it back.

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace Skarvel {

// With the defaults, 0.1 m of compression gives 3500 N of spring force, and moving at 0.2 m/s adds
// 900 N of damping.
struct JointSpringSettings {
    float _spring = 35000.0f;  // newtons per metre
    float _damper = 4500.0f;   // newton seconds per metre
    float _targetPosition = 0.5f;

    float Spring() const { return _spring; }
    float Damper() const { return _damper; }
    float TargetPosition() const { return _targetPosition; }
    // The strings are the names the values go by in data, separate from the member names: a member
    // can be renamed freely, a string cannot.
    void Fields(engine::FieldList& field) {
        field("Spring", _spring);
        field("Damper", _damper);
        field("TargetPosition", _targetPosition);
    }
};

// A grip curve over slip: it peaks at the extremum and settles at the asymptote, by default 1.0 at
// slip 0.4 and 0.5 from slip 0.8. The extremum slip has to stay below the asymptote slip for that
// shape to hold.
struct FrictionSettings {
    float _extremumSlip = 0.4f;
    float _extremumValue = 1.0f;
    float _asymptoteSlip = 0.8f;
    float _asymptoteValue = 0.5f;
    float _stiffness = 1.0f;

    float ExtremumSlip() const { return _extremumSlip; }
    float ExtremumValue() const { return _extremumValue; }
    float AsymptoteSlip() const { return _asymptoteSlip; }
    float AsymptoteValue() const { return _asymptoteValue; }
    float Stiffness() const { return _stiffness; }
    void Fields(engine::FieldList& field) {
        field("ExtremumSlip", _extremumSlip);
        field("ExtremumValue", _extremumValue);
        field("AsymptoteSlip", _asymptoteSlip);
        field("AsymptoteValue", _asymptoteValue);
        field("Stiffness", _stiffness);
    }
};

class WheelColliderSettings : public engine::Asset {
public:
    glm::vec3 _center{0.0f};
    float _mass = 20.0f;
    float _wheelDampingRate = 0.25f;
    float _suspensionDistance = 0.3f;
    float _forceAppPointDistance = 0.0f;
    JointSpringSettings _suspensionSpring;
    FrictionSettings _forwardFriction;
    // Both directions start from the same default curve, so they differ only once a set is filled
    // in.
    FrictionSettings _sidewaysFriction;

    const glm::vec3& Center() const { return _center; }
    float Mass() const { return _mass; }
    float WheelDampingRate() const { return _wheelDampingRate; }
    float SuspensionDistance() const { return _suspensionDistance; }
    float ForceAppPointDistance() const { return _forceAppPointDistance; }
    // Returned by reference, so the result must not outlive the asset, and later changes to the
    // asset show through it.
    const JointSpringSettings& SuspensionSpring() const { return _suspensionSpring; }
    const FrictionSettings& ForwardFriction() const { return _forwardFriction; }
    const FrictionSettings& SidewaysFriction() const { return _sidewaysFriction; }

    void Fields(engine::FieldList& field) override {
        field("Center", _center);
        field("Mass", _mass);
        field("WheelDampingRate", _wheelDampingRate);
        field("SuspensionDistance", _suspensionDistance);
        field("ForceAppPointDistance", _forceAppPointDistance);
        field("SuspensionSpring", _suspensionSpring);
        field("ForwardFriction", _forwardFriction);
        field("SidewaysFriction", _sidewaysFriction);
    }
};

}  // namespace Skarvel
