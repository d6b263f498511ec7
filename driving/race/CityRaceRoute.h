#pragma once
// Lays a race along one of the city's race routes (baked from the city plan,
// so the race and the streets cannot disagree): it puts the race-start
// checkpoint on the route, lines the route with waypoint gates whose turn
// hints follow the route's bends, raises chevron boards across the way on
// from every sharp turn, and builds the route's spline with speed limits for
// the bots and the autopilot. Runs when the scene is made, before the race
// start's own creation step reads its data.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Race {

class CityRaceRoute : public engine::Component {
public:
    static constexpr float kLateralGrip = 13.0f;    // m/s², what a sweeping bend allows
    static constexpr float kCornerGrip = 7.0f;      // m/s², what a street corner allows
    static constexpr float kTopSpeed = 42.0f;       // m/s on the spline
    static constexpr float kBraking = 4.0f;         // m/s², what the approach to a bend allows
    static constexpr float kSplineStep = 10.0f;     // metres between spline points
    static constexpr float kCheckpointSize = 7.0f;  // metres along the route of a gate's trigger

    std::string Routes = "City/Routes";    // the baked routes
    std::string Route;                     // by name
    float From = 0.0f, To = 1.0f;          // fractions of the route's length
    float PointSpacing = 90.0f;            // metres between gates
    float LeadIn = 40.0f, RunOut = 40.0f;  // spline before the start and after the finish
    std::string GateTemplate = "Race/Gate";
    std::string ChevronTemplate = "Race/Chevron";

    void Fields(engine::FieldList& field) override;

    /// Metres of race, one lap.
    float Length() const { return length_; }
    bool Built() const { return built_; }

    /// Turn hint of a bend of `degrees` (positive to the right).
    static void Classify(float degrees, int& direction, int& difficulty);

    /// The speed, metres per second, at which a bend of `radians` between the
    /// chords `reach` metres either side of a point can be driven: a tight
    /// corner, where a bot has no room to run wide, with less grip than a
    /// sweeping bend.
    static float BendSpeed(float radians, float reach);

    /// The route with every corner taken as a curve: a long chord that turns
    /// from one street into another would cut across the kerb of the corner,
    /// so it becomes a curve through the corner of the two streets' lines.
    static std::vector<glm::vec3> RoundCorners(const std::vector<glm::vec3>& points, bool loop);
    static constexpr float kCornerChord = 8.0f;  // metres; shorter steps follow the street

protected:
    void Awake() override;

private:
    bool Load();
    glm::vec3 At(float distance) const;
    glm::vec3 DirectionAt(float distance) const;
    float BendAt(float distance, float reach = 25.0f) const;
    float SpeedLimitAt(float distance) const;
    void Build();

    std::vector<glm::vec3> points_;
    std::vector<float> distances_;
    bool loop_ = false;
    float total_ = 0.0f, length_ = 0.0f;
    bool built_ = false;
};

}  // namespace Race
