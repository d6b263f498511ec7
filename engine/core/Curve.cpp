#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

Curve Curve::Constant(float t0, float t1, float value) {
    return Curve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

// With s = (t - t0) / dt in [0, 1], the Hermite basis
//   h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2
// blends the two values and the two slopes, the slopes scaled by dt.
float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& right = *after;
    const CurveKey& left = *(after - 1);
    float span = right.time - left.time;
    if (span <= 0.0f || std::isinf(left.outTangent) || std::isinf(right.inTangent))
        return left.value;

    float s = (time - left.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value +
           h11 * span * right.inTangent;
}

int Curve::AddKey(CurveKey key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time) return -1;
    at = keys.insert(at, key);
    return static_cast<int>(at - keys.begin());
}

}  // namespace engine
