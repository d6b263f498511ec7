/*
 * The constructor sorts the points and works out one tangent for each; At blends the two ends of a
 * piece as a cubic Hermite curve, and Slope measures At on either side. The three arrays stay
 * equally long and ordered by x.
 */
#include "bake/Profile.h"

#include <algorithm>
#include <cmath>

namespace bake {

Profile::Profile(std::vector<std::pair<float, float>> points) {
    std::sort(points.begin(), points.end());
    for (auto [x, y] : points) {
        x_.push_back(x);
        y_.push_back(y);
    }
    const size_t n = x_.size();
    m_.assign(n, 0.0f);
    if (n < 2) return;
    std::vector<float> d(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        d[i] = (y_[i + 1] - y_[i]) / std::max(x_[i + 1] - x_[i], 1e-6f);
    m_[0] = d[0];
    m_[n - 1] = d[n - 2];
    // A peak, a dip or the edge of a flat stretch gets a level tangent.
    for (size_t i = 1; i + 1 < n; ++i)
        m_[i] = d[i - 1] * d[i] <= 0.0f ? 0.0f : (d[i - 1] + d[i]) * 0.5f;
    // Limit the tangents so that each piece stays monotone.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (d[i] == 0.0f) {
            m_[i] = m_[i + 1] = 0.0f;
            continue;
        }
        const float a = m_[i] / d[i], b = m_[i + 1] / d[i];
        const float s = a * a + b * b;
        // With d = 1 and both tangents 4, s is 32 and both shrink to about 2.12.
        if (s > 9.0f) {
            const float t = 3.0f / std::sqrt(s);
            m_[i] = t * a * d[i];
            m_[i + 1] = t * b * d[i];
        }
    }
}

float Profile::At(float x) const {
    if (x_.empty()) return 0.0f;
    if (x <= x_.front()) return y_.front();
    if (x >= x_.back()) return y_.back();
    // After the two clamps x_[i] <= x < x_[i + 1] holds, so h is above zero even where points
    // share an x.
    const size_t i = size_t(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin()) - 1;
    const float h = x_[i + 1] - x_[i];
    const float t = (x - x_[i]) / h;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y_[i] + (t3 - 2 * t2 + t) * h * m_[i] +
           (-2 * t3 + 3 * t2) * y_[i + 1] + (t3 - t2) * h * m_[i + 1];
}

float Profile::Slope(float x) const {
    constexpr float kStep = 1e-3f;
    return (At(x + kStep) - At(x - kStep)) / (2 * kStep);
}

}  // namespace bake
