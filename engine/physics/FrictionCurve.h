#pragma once
// A tyre's grip against its slip: rising to an extremum, then falling to an
// asymptote, scaled by a stiffness.

namespace engine::physics {

/// Grip is a friction coefficient: the force it allows is grip times load.
/// From 0 to the extremum the curve rises as a Hermite segment that leaves 0
/// with twice the mean slope and arrives flat; from the extremum to the
/// asymptote it eases with zero slope at both ends; past that it stays flat.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    /// The curve at |slip|, times the stiffness.
    float Evaluate(float slip) const;

    /// The most grip the tyre can give while it cancels this slip. Up to the
    /// extremum slip the tyre holds with its peak grip, so that a standing
    /// tyre is not left without any; past it, the curve.
    float Grip(float slip) const;

    static FrictionCurve Forward() { return {}; }
    static FrictionCurve Sideways() { return {0.2f, 1.0f, 0.5f, 0.75f, 1.0f}; }
};

}  // namespace engine::physics
