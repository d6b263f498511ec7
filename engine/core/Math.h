#pragma once
// The engine's conventions on top of GLM. Space is left-handed with X right,
// Y up and Z forward; lengths are metres and angles are degrees. Euler angles
// are applied roll (Z) first, then pitch (X), then yaw (Y), each about the
// world axis, so a positive yaw turns forward towards the right and a positive
// pitch tips the nose down.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr vec3 kForward{0.0f, 0.0f, 1.0f};

// --- Rotations -------------------------------------------------------------

/// The rotation that rolls by degrees.z, then pitches by .x, then yaws by .y.
quat QuatFromEuler(vec3 degrees);

/// The inverse of QuatFromEuler, each angle in [0, 360). Pitch comes back in
/// [0, 90] or [270, 360); at straight up or down the roll folds into the yaw.
vec3 EulerFromQuat(quat rotation);

inline vec3 Forward(quat rotation) {
    return rotation * kForward;
}
inline vec3 Right(quat rotation) {
    return rotation * kRight;
}
inline vec3 Up(quat rotation) {
    return rotation * kUp;
}

/// The rotation whose forward is `forward` and whose up leans towards `up`.
/// A zero forward gives the identity; a forward along `up` picks another up.
quat LookRotation(vec3 forward, vec3 up = kUp);

/// Unsigned angle between two directions, in degrees [0, 180].
float AngleBetween(vec3 from, vec3 to);

/// Angle from `from` to `to` in degrees [-180, 180], positive when it turns
/// the way a positive rotation about `axis` does (a right turn about up).
float SignedAngle(vec3 from, vec3 to, vec3 axis);

// --- Scalars ---------------------------------------------------------------

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline vec3 Lerp(vec3 a, vec3 b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// `value` bounced back and forth between 0 and length.
float PingPong(float value, float length);

/// Shortest signed difference target - current, in degrees [-180, 180].
float DeltaAngle(float currentDegrees, float targetDegrees);

/// Lerp along the shorter way round, in degrees.
float LerpAngle(float aDegrees, float bDegrees, float t);

/// Steps `current` towards `target` by at most maxDelta, without passing it.
float MoveTowards(float current, float target, float maxDelta);
vec3 MoveTowards(vec3 current, vec3 target, float maxDistance);

/// MoveTowards for angles: goes the shorter way round.
float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDelta);

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

/// Eases `current` towards `target` like a critically damped spring that
/// reaches it in about smoothTime seconds; `velocity` carries over between
/// calls. It never overshoots and its speed is capped at maxSpeed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kUnlimitedSpeed);
vec3 SmoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kUnlimitedSpeed);

// --- Colour ----------------------------------------------------------------

/// Hue, saturation and value, each in [0, 1], as a colour picker shows them.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

/// A linear-blend RGBA colour with channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional).
    static std::optional<Color> FromHex(std::string_view text);
    /// 0xRRGGBBAA.
    static Color FromRgba32(std::uint32_t rgba);
    static Color FromHsv(Hsv hsv, float alpha = 1.0f);

    /// "#RRGGBBAA" in upper case.
    std::string ToHex() const;
    Hsv ToHsv() const;
    vec4 ToVec4() const { return {r, g, b, a}; }

    friend bool operator==(const Color&, const Color&) = default;
};

Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);

}  // namespace engine
