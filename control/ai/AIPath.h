#pragma once
// A route for the bots: waypoints placed in the scene, closed into a loop or
// open, sampled as a uniform Catmull-Rom spline by distance along the route.
// Each waypoint carries how far a bot may swerve left and right to overtake,
// and a speed limit; both are interpolated between waypoints.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace Tovr {

namespace GameBalance {
class BaseAIConfigAsset;
}

class AIPath : public engine::Component {
public:
    struct WaypointData {
        engine::Handle<engine::Object> Point;
        float OvertakeZoneLeft = 0.0f;   // metres
        float OvertakeZoneRight = 0.0f;  // metres
        float SpeedLimit = 0.0f;         // metres per second, like the car's CurrentSpeed

        WaypointData() = default;
        WaypointData(engine::Object* point, float left, float right, float limit)
            : Point(point), OvertakeZoneLeft(left), OvertakeZoneRight(right), SpeedLimit(limit) {}
        glm::vec3 position() const;
        glm::vec3 localPosition() const;
        void Fields(engine::FieldList& field) {
            field("Point", Point);
            field("OvertakeZoneLeft", OvertakeZoneLeft);
            field("OvertakeZoneRight", OvertakeZoneRight);
            field("SpeedLimit", SpeedLimit);
        }
    };

    struct RoutePoint {
        glm::vec3 Position{0.0f};
        glm::vec3 Direction{0.0f};
        float OvertakeZoneLeft = 0.0f;
        float OvertakeZoneRight = 0.0f;
        float SpeedLimit = 0.0f;
        RoutePoint() = default;
        RoutePoint(glm::vec3 position, glm::vec3 direction, float left, float right, float limit)
            : Position(position),
              Direction(direction),
              OvertakeZoneLeft(left),
              OvertakeZoneRight(right),
              SpeedLimit(limit) {}
    };

    bool LoopedPath = true;
    float MaxSpeedLimit = 150.0f;
    std::shared_ptr<GameBalance::BaseAIConfigAsset> AIConfigAsset;
    std::vector<WaypointData> Waypoints;

    void Fields(engine::FieldList& field) override;

    /// The routes registered since the list was last empty, destroyed ones
    /// included until the next route registers.
    static std::vector<engine::Handle<AIPath>>& AIPaths();
    /// The route registered first since the list was last empty.
    static AIPath* FirstPath();
    /// The route of the race now running, the one the autopilot drives; null
    /// between races.
    static AIPath* RacePath();
    static void SetRacePath(AIPath* path);

    int PointsCount = 0;
    std::vector<glm::vec3> Points;
    std::vector<float> Distances;
    float Length() const { return length_; }
    engine::Object* GetLastPoint() const;

    // The control points and fraction of the last query.
    int P0n = 0, P1n = 0, P2n = 0, P3n = 0;
    float I = 0.0f;
    glm::vec3 P0{0.0f}, P1{0.0f}, P2{0.0f}, P3{0.0f};

    RoutePoint GetRoutePoint(float dist);
    glm::vec3 GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                               float& speedLimit);
    static glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float i);

    /// Registers the route (once) and builds its tables, as creation does;
    /// routes made from code call it again once their waypoints are set.
    void Build();

protected:
    void Awake() override { Build(); }

private:
    void BuildTables();
    float length_ = 0.0f;
    bool registered_ = false;
};

}  // namespace Tovr
