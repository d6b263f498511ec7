#pragma once
// Easing curves of the interface tweens: exponential, quintic and linear,
// each in, out, in-out and out-in.

enum class EasingType { Exponential = 0, Linear = 1, Quintic = 2 };
enum class EasingMode { In = 0, Out = 1, InOut = 2, OutIn = 3 };

class Easing {
public:
    /// A mode outside 0..3 counts as InOut.
    static float Do(float t, EasingType type, EasingMode mode);
};

namespace EasingFunctions {

struct Exponential {
    static float In(float t);
    static float Out(float t);
    static float InOut(float t);
    static float OutIn(float t);
};

struct Quintic {
    static float In(float t);
    static float Out(float t);
    static float InOut(float t);
    static float OutIn(float t);
};

struct Linear {
    static float Identity(float t) { return t; }
};

}  // namespace EasingFunctions
