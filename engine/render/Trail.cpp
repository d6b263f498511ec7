#include "engine/render/Trail.h"

namespace engine {

void Trail::AddPoint(const glm::vec3& position, float now, const glm::vec3& normal) {
    now_ = now;
    // The newest point is the head: it follows the source until it is far
    // enough from the point before it, and then stays where it is.
    const size_t n = points_.size();
    if (n >= 2 && glm::length(position - points_[n - 2].position) < settings.minVertexDistance) {
        points_.back() = {position, normal, now};
        return;
    }
    points_.push_back({position, normal, now});
}

void Trail::Update(float now) {
    now_ = now;
    while (!points_.empty() && now - points_.front().time >= settings.time)
        points_.pop_front();
}

float Trail::Opacity(const TrailPoint& point) const {
    const float age = now_ - point.time;
    const float fadeTime = settings.time * glm::clamp(settings.fadeFraction, 0.0f, 1.0f);
    const float fadeStart = settings.time - fadeTime;
    if (age <= fadeStart) return 1.0f;
    return glm::clamp(1.0f - (age - fadeStart) / glm::max(fadeTime, 1e-4f), 0.0f, 1.0f);
}

Aabb Trail::Bounds() const {
    Aabb box;
    for (const auto& p : points_)
        box.Add(p.position);
    return box.Grown(settings.width);
}

}  // namespace engine
