#pragma once
// The set-up of a wheel's collider as template data, and its conversions to
// and from the physics wheel and the tuning asset.

#include "engine/core/Fields.h"
#include "engine/physics/Wheel.h"
#include "vehicle/tuning/WheelColliderSettings.h"

namespace Tovr {

struct WheelColliderData {
    glm::vec3 Center{0.0f};  // wheel object space: the centre at full compression
    float Radius = 0.33f;    // metres
    float Mass = 20.0f;      // kilograms
    float WheelDampingRate = 0.25f;
    float SuspensionDistance = 0.2f;
    float ForceAppPointDistance = 0.0f;
    Skarvel::JointSpringSettings SuspensionSpring;
    Skarvel::FrictionSettings ForwardFriction;
    Skarvel::FrictionSettings SidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    void Fields(engine::FieldList& field) {
        field("Center", Center);
        field("Radius", Radius);
        field("Mass", Mass);
        field("WheelDampingRate", WheelDampingRate);
        field("SuspensionDistance", SuspensionDistance);
        field("ForceAppPointDistance", ForceAppPointDistance);
        field("SuspensionSpring", SuspensionSpring);
        field("ForwardFriction", ForwardFriction);
        field("SidewaysFriction", SidewaysFriction);
    }
};

inline engine::physics::FrictionCurve ToCurve(const Skarvel::FrictionSettings& f) {
    return {f.ExtremumSlip(), f.ExtremumValue(), f.AsymptoteSlip(), f.AsymptoteValue(),
            f.Stiffness()};
}

inline Skarvel::FrictionSettings FromCurve(const engine::physics::FrictionCurve& c) {
    return {c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue, c.stiffness};
}

/// A snapshot of a live collider as a tuning record (centre in body space).
inline Skarvel::WheelColliderSettings SnapshotOf(const engine::physics::WheelSettings& s) {
    Skarvel::WheelColliderSettings out;
    out._center = s.center;
    out._mass = s.mass;
    out._wheelDampingRate = s.dampingRate;
    out._suspensionDistance = s.suspensionDistance;
    out._forceAppPointDistance = s.forceAppPointDistance;
    out._suspensionSpring = {s.spring.spring, s.spring.damper, s.spring.targetPosition};
    out._forwardFriction = FromCurve(s.forwardFriction);
    out._sidewaysFriction = FromCurve(s.sidewaysFriction);
    return out;
}

/// Writes a tuning record into a collider; the radius and cast stay.
inline void Apply(const Skarvel::WheelColliderSettings& from, engine::physics::WheelSettings& s) {
    s.center = from.Center();
    s.mass = from.Mass();
    s.dampingRate = from.WheelDampingRate();
    s.suspensionDistance = from.SuspensionDistance();
    s.forceAppPointDistance = from.ForceAppPointDistance();
    s.spring = {from.SuspensionSpring().Spring(), from.SuspensionSpring().Damper(),
                from.SuspensionSpring().TargetPosition()};
    s.forwardFriction = ToCurve(from.ForwardFriction());
    s.sidewaysFriction = ToCurve(from.SidewaysFriction());
}

}  // namespace Tovr
