/*
 * Computes the easing curves as plain functions of a fraction t, with Easing::Do choosing the one
 * for a type and mode. Results are not clamped, so callers that need 0 to 1 must limit them.
 */
#include "framework/tween/Easing.h"

#include <cmath>

namespace EasingFunctions {

// Starts near 0 rather than on it: t = 0 gives 2^-10, about 0.001, while t = 1 gives exactly 1.
float Exponential::In(float t) {
    return std::exp2(10 * (t - 1));
}
float Exponential::Out(float t) {
    return 1 - std::exp2(-10 * t);
}
float Exponential::InOut(float t) {
    return t < 0.5f ? 0.5f * std::exp2(10 * (2 * t - 1)) : 1 - 0.5f * std::exp2(-10 * (2 * t - 1));
}
float Exponential::OutIn(float t) {
    return t < 0.5f ? 0.5f * (1 - std::exp2(-20 * t)) : 0.5f * (1 + std::exp2(20 * (t - 1)));
}

float Quintic::In(float t) {
    return t * t * t * t * t;
}
float Quintic::Out(float t) {
    const float u = t - 1;
    return 1 + u * u * u * u * u;
}
float Quintic::InOut(float t) {
    if (t < 0.5f) return 16 * t * t * t * t * t;
    const float u = t - 1;
    return 1 + 16 * u * u * u * u * u;
}
// Slowest in the middle: t = 0.5 gives 0.5, and t = 0.75 gives u = 0.5 and a result of about
// 0.516.
float Quintic::OutIn(float t) {
    const float u = 2 * t - 1;
    return 0.5f * (1 + u * u * u * u * u);
}

}  // namespace EasingFunctions

float Easing::Do(float t, EasingType type, EasingMode mode) {
    using namespace EasingFunctions;
    if (type == EasingType::Linear) return Linear::Identity(t);
    // Past the linear case, a type other than Exponential is treated as Quintic.
    const bool exponential = type == EasingType::Exponential;
    switch (mode) {
        case EasingMode::In:
            return exponential ? Exponential::In(t) : Quintic::In(t);
        case EasingMode::Out:
            return exponential ? Exponential::Out(t) : Quintic::Out(t);
        case EasingMode::OutIn:
            return exponential ? Exponential::OutIn(t) : Quintic::OutIn(t);
        case EasingMode::InOut:
        default:
            return exponential ? Exponential::InOut(t) : Quintic::InOut(t);
    }
}
