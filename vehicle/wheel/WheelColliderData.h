#pragma once
// Conversions between the engine's wheel collider and the tuning record of a
// wheel: the snapshot a wheel takes of its own collider on creation, and the
// drift sets the ESP switch puts on.

#include "engine/scene/physics/WheelCollider.h"
#include "vehicle/tuning/WheelColliderSettings.h"

namespace Tovr {

inline engine::WheelFrictionCurve ToCurve(const Skarvel::FrictionSettings& f) {
    return {f.ExtremumSlip(), f.ExtremumValue(), f.AsymptoteSlip(), f.AsymptoteValue(),
            f.Stiffness()};
}

inline Skarvel::FrictionSettings FromCurve(const engine::WheelFrictionCurve& c) {
    return {c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue, c.stiffness};
}

/// A live collider's set-up as a tuning record (centre in the wheel's space).
inline Skarvel::WheelColliderSettings SnapshotOf(const engine::WheelCollider& c) {
    Skarvel::WheelColliderSettings out;
    out._center = c.Center;
    out._mass = c.WheelMass;
    out._wheelDampingRate = c.WheelDampingRate;
    out._suspensionDistance = c.SuspensionDistance;
    out._forceAppPointDistance = c.ForceAppPointDistance;
    out._suspensionSpring = {c.SuspensionSpring.spring, c.SuspensionSpring.damper,
                             c.SuspensionSpring.targetPosition};
    out._forwardFriction = FromCurve(c.ForwardFriction);
    out._sidewaysFriction = FromCurve(c.SidewaysFriction);
    return out;
}

/// Writes a tuning record into a collider's fields; the radius stays.
inline void Apply(const Skarvel::WheelColliderSettings& from, engine::WheelCollider& c) {
    c.Center = from.Center();
    c.WheelMass = from.Mass();
    c.WheelDampingRate = from.WheelDampingRate();
    c.SuspensionDistance = from.SuspensionDistance();
    c.ForceAppPointDistance = from.ForceAppPointDistance();
    c.SuspensionSpring = {from.SuspensionSpring().Spring(), from.SuspensionSpring().Damper(),
                          from.SuspensionSpring().TargetPosition()};
    c.ForwardFriction = ToCurve(from.ForwardFriction());
    c.SidewaysFriction = ToCurve(from.SidewaysFriction());
}

}  // namespace Tovr
