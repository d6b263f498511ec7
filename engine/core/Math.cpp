/*
 * Computes rotations, easing and colour conversions from the arguments alone; the only value
 * carried from call to call is the velocity that SmoothDamp's caller keeps. Angles are wrapped by
 * Repeat, and DeltaAngle builds on it to find the shorter way round for LerpAngle and
 * MoveTowardsAngle. Values are clamped before asin and acos, since rounding can push them just
 * past 1 and the result would be NaN. Vectors and ranges of zero length get a fixed answer in
 * place of a division by zero.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullTurnDegrees = 360.0f;
constexpr float kHalfTurnDegrees = 180.0f;
// Below this the cosine of the pitch counts as zero: looking straight up or down.
constexpr float kGimbalCosine = 1e-6f;
constexpr float kTinyLength = 1e-6f;

// Element at a row and column of GLM's column-major matrix.
float At(const glm::mat3& m, int row, int column) {
    return m[column][row];
}

}  // namespace

quat QuatFromEuler(vec3 degrees) {
    vec3 radians = glm::radians(degrees);
    quat yaw = glm::angleAxis(radians.y, kUp);
    quat pitch = glm::angleAxis(radians.x, kRight);
    quat roll = glm::angleAxis(radians.z, kForward);
    // Products apply from right to left, so roll acts first and yaw last. A yaw of 90 alone takes
    // kForward to kRight.
    return yaw * pitch * roll;
}

// With R = Ry * Rx * Rz the matrix has m12 = -sin(pitch), m02 / m22 = tan(yaw)
// and m10 / m11 = tan(roll), each over cos(pitch).
vec3 EulerFromQuat(quat rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinPitch = glm::clamp(-At(m, 1, 2), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::sqrt(1.0f - sinPitch * sinPitch) > kGimbalCosine) {
        yaw = std::atan2(At(m, 0, 2), At(m, 2, 2));
        roll = std::atan2(At(m, 1, 0), At(m, 1, 1));
    } else {
        // Yaw and roll turn about the same line here, so only their combination can be recovered.
        // With roll left at 0 the first column is (cos yaw, 0, -sin yaw), which gives the yaw.
        yaw = std::atan2(-At(m, 2, 0), At(m, 0, 0));
    }
    vec3 degrees = glm::degrees(vec3(pitch, yaw, roll));
    // asin gives -90 to 90, so a pitch of -30 leaves here as 330.
    return {Repeat(degrees.x, kFullTurnDegrees), Repeat(degrees.y, kFullTurnDegrees),
            Repeat(degrees.z, kFullTurnDegrees)};
}

quat LookRotation(vec3 forward, vec3 up) {
    if (glm::length(forward) < kTinyLength) return glm::identity<quat>();
    vec3 f = glm::normalize(forward);
    vec3 right = glm::cross(up, f);
    // Crossing with kUp would vanish again for a vertical f, so kForward takes over once |f.y|
    // reaches 0.9.
    if (glm::length(right) < kTinyLength) {
        // Looking along `up`: any up at right angles will do; keep it repeatable.
        right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    }
    // The cross product shrinks as up leans towards f, so it needs scaling back to length 1.
    right = glm::normalize(right);
    // A second cross product gives an up at right angles to both axes, however far the given one
    // leaned.
    vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float AngleBetween(vec3 from, vec3 to) {
    float lengths = glm::length(from) * glm::length(to);
    if (lengths < kTinyLength) return 0.0f;
    float cosine = glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float SignedAngle(vec3 from, vec3 to, vec3 axis) {
    float angle = AngleBetween(from, to);
    // The cross product points along the axis of the turn, so its side of `axis` decides the sign.
    // From kForward to kRight it is +Y, giving +90 about kUp. Opposite directions have a zero
    // cross product and stay at +180.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Also works for a falling range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor rounds down for negatives too, which keeps them in range: -30 with length 360 gives
    // -30 + 360 = 330.
    float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length` for tiny negative inputs.
    return wrapped >= length ? 0.0f : wrapped;
}

float PingPong(float value, float length) {
    // With length 3 and value 4, Repeat(4, 6) is 4 and the result is 3 - |4 - 3| = 2, already on
    // the way back.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float currentDegrees, float targetDegrees) {
    // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it wraps to 340, which is
    // over 180 and becomes -20.
    float delta = Repeat(targetDegrees - currentDegrees, kFullTurnDegrees);
    return delta > kHalfTurnDegrees ? delta - kFullTurnDegrees : delta;
}

float LerpAngle(float aDegrees, float bDegrees, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return aDegrees + DeltaAngle(aDegrees, bDegrees) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

vec3 MoveTowards(vec3 current, vec3 target, float maxDistance) {
    vec3 offset = target - current;
    float distance = glm::length(offset);
    // The separate zero test covers a negative maxDistance, where the division below would be 0 /
    // 0.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDelta) {
    float delta = DeltaAngle(currentDegrees, targetDegrees);
    // Adds delta instead of returning the target, so the angle does not jump by a full turn: from
    // 350 to 10 it arrives at 370.
    if (std::abs(delta) <= maxDelta) return currentDegrees + delta;
    return currentDegrees + std::copysign(maxDelta, delta);
}

// A critically damped spring with angular frequency 2 / smoothTime, stepped
// with a cubic fit of exp(-omega * dt) that stays stable for any step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Uses the vector version along x so that both share one formula.
    vec3 v(velocity, 0.0f, 0.0f);
    float result = SmoothDamp(vec3(current, 0.0f, 0.0f), vec3(target, 0.0f, 0.0f), v, smoothTime,
                              deltaTime, maxSpeed)
                       .x;
    velocity = v.x;
    return result;
}

vec3 SmoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    constexpr float kShortestSmoothTime = 1e-4f;  // seconds
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    // Velocity is left as it was, so a frame without elapsed time does not disturb the motion.
    if (deltaTime <= 0.0f) return current;
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    vec3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float changeLength = glm::length(change);
    // Caps the speed by shortening the distance the spring sees. With maxSpeed 2 and smoothTime
    // 0.5 the limit is 1, so a gap of 5 pulls like a gap of 1. An infinite maxSpeed never gets
    // here.
    if (changeLength > maxChange) change *= maxChange / changeLength;
    // Equals target unless the gap was shortened; then it is a nearer point on the way there.
    vec3 goal = current - change;

    // The exact spring position is goal + (change + (velocity + omega * change) * t) * exp(-omega
    // * t). temp is the part that grows with t, and the next line is the derivative, so it must
    // run before result but after temp has used the old velocity.
    vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    vec3 result = goal + (change + temp) * decay;

    // Never pass the target: if the step crossed it, stop there.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        // Any speed left over would carry the next call beyond the target.
        velocity = vec3(0.0f);
    }
    return result;
}

// --- Colour ----------------------------------------------------------------

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        // Eight digits fill the 32 bits exactly; the length check above rules out overflow.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so they move up a byte and get FF: FF8000 becomes FF8000FF.
    if (text.size() == 6) value = value << 8 | 0xFFu;
    return FromRgba32(value);
}

Color Color::FromRgba32(std::uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte, so a channel made by FromRgba32 gets its byte back even if n /
    // 255 * 255 lands just under n.
    auto byte = [](float c) { return static_cast<unsigned>(std::lround(Clamp01(c) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Hsv Color::ToHsv() const {
    float high = std::max({r, g, b});
    float low = std::min({r, g, b});
    float range = high - low;
    Hsv hsv{0.0f, high > 0.0f ? range / high : 0.0f, high};
    // Greys have no hue and range is the divisor below, so they leave with hue 0.
    if (range <= 0.0f) return hsv;
    // Counts the hue in sixths of the circle from the strongest channel: red at 0, green at 2,
    // blue at 4. Magenta (1, 0, 1) gives (0 - 1) / 1 = -1, which wraps to 5/6.
    float sixths = high == r   ? (g - b) / range
                   : high == g ? 2.0f + (b - r) / range
                               : 4.0f + (r - g) / range;
    hsv.h = Repeat(sixths / 6.0f, 1.0f);
    return hsv;
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    float h = Repeat(hsv.h, 1.0f) * 6.0f;
    float s = Clamp01(hsv.s);
    float v = Clamp01(hsv.v);
    // Repeat stays below 1, so the sector is 0 to 5 and the default case below is sector 5.
    int sector = static_cast<int>(h);
    float f = h - static_cast<float>(sector);
    // p is the lowest channel, q falls across the sector and t rises. Hue 0.25 at full s and v
    // gives h = 1.5, sector 1 and f = 0.5, so q is 0.5 and the colour (0.5, 1, 0).
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

Color LerpUnclamped(Color a, Color b, float t) {
    // These calls pick the float overload, so this does not recurse; alpha blends like the other
    // channels.
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace engine
