#pragma once
// A smooth curve through authored points, y over x: the side and plan lines
// of a car body. Monotone cubic pieces (Fritsch-Carlson), so the line never
// overshoots between two points the way a spline through them would.

#include <utility>
#include <vector>

namespace bake {

class Profile {
public:
    Profile() = default;
    /// Points in any order of x; at least one.
    explicit Profile(std::vector<std::pair<float, float>> points);

    /// The value at x; held flat beyond the first and last point.
    float At(float x) const;
    /// The slope at x, dy/dx.
    float Slope(float x) const;
    bool Empty() const { return x_.empty(); }

private:
    std::vector<float> x_, y_, m_;
};

}  // namespace bake
