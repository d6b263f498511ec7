#pragma once
// An authored curve: value against time through keys, with a slope on each
// side of every key, as a designer draws it. Tweens use one as an ease, and
// tuning uses them for torque, grip and the like. Before the first key and
// after the last the curve holds the end values.

#include <utility>
#include <vector>

namespace engine {

/// One point of a curve. Tangents are slopes (value per unit of time); an
/// infinite tangent on either side of a span makes it a step that holds the
/// left key's value.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class Curve {
public:
    /// Kept in time order; AddKey preserves it.
    std::vector<CurveKey> keys;

    Curve() = default;
    explicit Curve(std::vector<CurveKey> k) : keys(std::move(k)) {}

    /// A straight line through (t0, v0) and (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// A flat line at `value` from t0 to t1.
    static Curve Constant(float t0, float t1, float value);
    /// An S-curve from (t0, v0) to (t1, v1), flat at both ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    /// Cubic Hermite interpolation between the two keys around `time`. An
    /// empty curve is 0 everywhere.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    /// Inserts a key in time order and returns its index, or -1 when a key
    /// already sits at that time.
    int AddKey(CurveKey key);
    /// A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0.0f, 0.0f}); }

    /// Time of the first and last key; 0 for an empty curve.
    float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace engine
