/*
 * Rounds, wraps and clamps numbers without keeping any state; the shorter clamps pass fixed limits
 * to the three-argument Clamp.
 */
#include "framework/utilities/MathExtentions.h"

#include <cmath>

int MathExtentions::ToInt(float v) {
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode: halves to even
}

int MathExtentions::Repeat(int value, int min, int max) {
    if (max < min) return min;
    // Computed as long long because max - min + 1 can overflow an int when the range is wide.
    const long long length = static_cast<long long>(max) - min + 1;
    long long offset = (static_cast<long long>(value) - min) % length;
    // The remainder keeps the dividend's sign: -1 in [0, 4] gives offset -1, which adding 5 turns
    // into 4.
    if (offset < 0) offset += length;
    return static_cast<int>(min + offset);
}

float MathExtentions::Abs(float v) {
    return std::fabs(v);
}

float MathExtentions::Clamp(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

float MathExtentions::Clamp(float v, float min, float max) {
    if (v > max) return max;
    if (v < min) return min;
    return v;
}

float MathExtentions::AbsClamp(float v) {
    return Clamp(v, -1.0f, 1.0f);
}
