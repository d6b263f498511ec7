#pragma once
// The turn hint a race waypoint carries: which way the route goes at the
// point and how sharp the turn is. While its point is the player's target
// it feeds the HUD indicator the distance to the point, every third frame.

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class RaceTurn;

namespace Race {

class Turn {
public:
    enum class DirectionType { Forward = 0, Left = 1, Right = 2 };
    enum class DifficultyType { Easy = 0, Medium = 1, Hard = 2, UTurn = 3 };
    enum class PointType { Start = 0, Intermediate = 1, Finish = 2 };

    static constexpr int FRAME_INTERVAL = 3;

    DirectionType _direction = DirectionType::Forward;
    DifficultyType _difficulty = DifficultyType::Medium;

    void Fields(engine::FieldList& field) {
        field("_direction", _direction);
        field("_difficulty", _difficulty);
    }

    DirectionType Direction() const { return _direction; }
    DifficultyType Difficulty() const { return _difficulty; }
    engine::Object* Point() const { return point_.Get(); }

    void Initialize(engine::Object* myCar, engine::Object* point);
    void Show(PointType type);
    /// Called each frame by the waypoint while it is the target.
    void Step();

private:
    engine::Handle<engine::Object> point_;
    engine::Handle<engine::Object> myCar_;
    engine::Handle<RaceTurn> turnGUI_;
};

}  // namespace Race
