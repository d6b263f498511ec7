#pragma once
// Small number helpers shared by the HUD, the carousels and the settings.

class MathExtentions {
public:
    /// To the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int ToInt(float v);
    /// Wraps `value` into [min, max] by steps of the range's length. An empty
    /// range (max < min) gives min.
    static int Repeat(int value, int min, int max);
    static float Abs(float v);
    /// Into [0, 1].
    static float Clamp(float v);
    /// Above max gives max; then below min gives min.
    static float Clamp(float v, float min, float max);
    /// |v| limited to 1, keeping the sign.
    static float AbsClamp(float v);
};
