#pragma once
// A ribbon left behind a moving point: skid marks lying on the road, or a
// streak facing the camera. Points older than the trail's time fade out and
// are dropped. Times are the caller's clock in seconds.

#include "engine/render/Aabb.h"

#include <glm/glm.hpp>

#include <deque>

namespace engine {

struct TrailSettings {
    float width = 0.22f;              // metres
    float time = 8.0f;                // seconds a point lives; it fades over the last part
    float fadeFraction = 0.5f;        // of the time, at the end, spent fading
    float minVertexDistance = 0.15f;  // metres between recorded points
    glm::vec4 colour{0.08f, 0.08f, 0.08f, 0.75f};  // sRGB and alpha
    bool faceCamera = false;  // else the ribbon lies across each point's normal
};

struct TrailPoint {
    glm::vec3 position;
    glm::vec3 normal;
    float time;
};

class Trail {
public:
    explicit Trail(TrailSettings settings = {}) : settings(settings) {}

    TrailSettings settings;

    /// Records where the head is now: a new point once it has moved far
    /// enough, otherwise the head point follows.
    void AddPoint(const glm::vec3& position, float now, const glm::vec3& normal = {0, 1, 0});
    /// Drops expired points.
    void Update(float now);
    void Clear() { points_.clear(); }

    const std::deque<TrailPoint>& Points() const { return points_; }
    float Now() const { return now_; }
    /// 0..1 opacity of a point at the current time.
    float Opacity(const TrailPoint& point) const;
    Aabb Bounds() const;

private:
    std::deque<TrailPoint> points_;
    float now_ = 0.0f;
};

}  // namespace engine
