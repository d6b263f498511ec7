/*
 * Turns a list of waypoints into a route that can be sampled by distance, and keeps the shared
 * list of paths. Build registers the path and fills tables of positions and running distances;
 * GetRoutePosition searches them and runs a spline through four neighbouring points; GetRoutePoint
 * samples twice to add a direction. Build must run before sampling and again after waypoints move,
 * since sampling takes positions from the tables.
 */
#include "control/ai/AIPath.h"

#include <algorithm>
#include <cmath>

#include "control/ai/AIConfigs.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace Tovr {
namespace {

constexpr float kDirectionStep = 0.1f;        // metres ahead for the direction
constexpr float kMinDirectionLength = 1e-5f;  // below this the direction is zero

struct Registry {
    std::vector<engine::Handle<AIPath>> paths;
    engine::Handle<AIPath> first;
    engine::Handle<AIPath> race;
};

Registry& Paths() {
    static engine::Static<Registry> registry;
    return *registry;
}

}  // namespace

// A waypoint without a Point counts as the origin and still takes a slot in the tables.
glm::vec3 AIPath::WaypointData::position() const {
    return Point ? Point->transform.Position() : glm::vec3(0.0f);
}

glm::vec3 AIPath::WaypointData::localPosition() const {
    return Point ? Point->transform.localPosition : glm::vec3(0.0f);
}

void AIPath::Fields(engine::FieldList& field) {
    field("LoopedPath", LoopedPath);
    field("MaxSpeedLimit", MaxSpeedLimit);
    field("AIConfigAsset", AIConfigAsset);
    field("Waypoints", Waypoints);
}

std::vector<engine::Handle<AIPath>>& AIPath::AIPaths() {
    return Paths().paths;
}

AIPath* AIPath::FirstPath() {
    return Paths().first.Get();
}

AIPath* AIPath::RacePath() {
    return Paths().race.Get();
}

void AIPath::SetRacePath(AIPath* path) {
    Paths().race = path;
}

engine::Object* AIPath::GetLastPoint() const {
    return Waypoints.empty() ? nullptr : Waypoints.back().Point.Get();
}

void AIPath::Build() {
    if (!registered_) {
        registered_ = true;
        auto& paths = Paths().paths;
        // Dead handles go first, so the empty test sees live paths only and a path built after all
        // others are gone becomes the first.
        std::erase_if(paths, [](const engine::Handle<AIPath>& path) { return !path; });
        if (paths.empty()) Paths().first = this;
        paths.emplace_back(this);
    }

    if (Waypoints.size() > 1) BuildTables();
    PointsCount = int(Waypoints.size());
    for (WaypointData& waypoint : Waypoints)
        waypoint.SpeedLimit = std::clamp(waypoint.SpeedLimit, 0.0f, MaxSpeedLimit);
}

void AIPath::BuildTables() {
    const size_t n = Waypoints.size();
    Points.clear();
    Distances.clear();
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        Points.push_back(Waypoints[i].position());
        Distances.push_back(sum);
        sum += glm::distance(Waypoints[i].position(), Waypoints[(i + 1) % n].position());
    }
    // A loop stores its first point again at the full lap length, which gives the closing segment
    // an end. An open route leaves that last sum out and ends at its last waypoint.
    if (LoopedPath) {
        Distances.push_back(sum);
        Points.push_back(Waypoints[0].position());
    }
    length_ = Distances.back();
}

glm::vec3 AIPath::CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float i) {
    const float i2 = i * i, i3 = i2 * i;
    return 0.5f * (2.0f * p1 + (p2 - p0) * i + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * i2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * i3);
}

glm::vec3 AIPath::GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                   float& speedLimit) {
    overtakeZoneLeft = overtakeZoneRight = speedLimit = 0.0f;
    if (Distances.empty() || PointsCount < 2 || !std::isfinite(dist)) {
        return Points.empty() ? GetTransform().Position() : Points.front();
    }
    if (LoopedPath) {
        // Floor wraps backwards too: on a 100 m lap, -5 becomes 95.
        if (length_ > 0.0f) dist -= length_ * std::floor(dist / length_);
        dist = std::clamp(dist, 0.0f, length_);
    } else {
        dist = std::min(dist, length_);
    }

    const int entries = int(Distances.size());
    const int index =
        int(std::upper_bound(Distances.begin(), Distances.end(), dist) - Distances.begin());
    P2n = index % PointsCount;
    P1n = (index + PointsCount - 1) % PointsCount;

    const float a = Distances[P1n];
    const float b = Distances[index % entries];
    // At exactly the lap length a and b are both entry 0, so the test avoids a division by zero.
    I = a == b ? 0.0f : std::clamp((dist - a) / (b - a), 0.0f, 1.0f);

    const WaypointData& w1 = Waypoints[P1n];
    const WaypointData& w2 = Waypoints[P2n];
    overtakeZoneLeft = w1.OvertakeZoneLeft + (w2.OvertakeZoneLeft - w1.OvertakeZoneLeft) * I;
    overtakeZoneRight = w1.OvertakeZoneRight + (w2.OvertakeZoneRight - w1.OvertakeZoneRight) * I;
    speedLimit = w1.SpeedLimit + (w2.SpeedLimit - w1.SpeedLimit) * I;

    if (LoopedPath) {
        P0n = (index + PointsCount - 2) % PointsCount;
        P3n = (index + 1) % PointsCount;
    } else {
        // An open route has no neighbours beyond its ends, so the end point is used twice.
        P0n = std::max(index - 2, 0) % PointsCount;
        P3n = std::min(index + 1, int(Points.size()) - 1);
    }
    P2n %= PointsCount;

    P0 = Points[P0n];
    P1 = Points[P1n];
    P2 = Points[P2n];
    P3 = Points[P3n];
    return CatmullRom(P0, P1, P2, P3, I);
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) {
    float left, right, limit;
    // The sample ahead comes first because both calls write the same outputs and members, and the
    // second must leave them describing dist. At the end of an open route the samples coincide and
    // the direction is zero.
    const glm::vec3 ahead = GetRoutePosition(dist + kDirectionStep, left, right, limit);
    const glm::vec3 position = GetRoutePosition(dist, left, right, limit);
    glm::vec3 direction = ahead - position;
    const float length = glm::length(direction);
    direction = length < kMinDirectionLength ? glm::vec3(0.0f) : direction / length;
    return RoutePoint(position, direction, left, right, limit);
}

}  // namespace Tovr
