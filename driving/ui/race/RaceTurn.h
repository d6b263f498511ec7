#pragma once
// The next-turn indicator that hangs over the player's next race waypoint:
// an arrow by direction and sharpness (a flag for the finish), the distance
// in metres, and a fade-out once the car is within 30 m. A turn handed over
// during the fade-out waits for it to end.

#include <functional>
#include <vector>

#include "control/hud/GUITargetFollower.h"
#include "driving/race/Turn.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include "engine/ui/Image.h"

namespace engine::ui {
class Text;
}

class RaceTurn : public engine::Component {
public:
    static constexpr float SCALE_COEFF = 2.0f;
    static constexpr float ICON_HIDE_COEFF = 2.0f;
    static constexpr float DISTANCE_HIDE_COEFF = 3.0f;
    static constexpr int DISTANCE_THRESHOLD = 30;  // metres
    static constexpr float kHeightMetres = 3.0f;   // over the waypoint

    std::vector<engine::Handle<engine::ui::Image>> _left, _right;  // by difficulty
    engine::Handle<engine::ui::Image> _forward, _finish, _distanceBG;
    engine::Handle<engine::ui::Text> _distance;
    engine::Handle<engine::Object> _container;  // what follows the waypoint
    engine::Color _commonBGColour{0.08f, 0.1f, 0.13f, 0.8f};
    engine::Color _finishBGColour{0.11f, 0.75f, 0.59f, 0.9f};

    void Fields(engine::FieldList& field) override;

    void Show(Race::Turn& turn);
    void ChangeDirection(Race::Turn& turn);
    void ShowFinish(Race::Turn& turn);
    void SetDistance(int metres);
    void Hide();
    void Enable(bool state);

    Race::Turn* NextTurn() const { return _hasNextTurn ? _nextTurn : nullptr; }
    bool HidingNow() const { return _hidingNow; }
    engine::ui::Image* CurrentIcon() const { return _currentIcon.Get(); }
    const std::string& DistanceText() const;

protected:
    void LateUpdate() override;

private:
    void Remember();
    void Restore();
    void SetNextTurn(Race::Turn* turn, std::function<void(Race::Turn&)> then);
    void SetIcon(engine::ui::Image* icon, Race::Turn& turn);
    engine::Routine DistanceHiding();
    engine::Routine IconHiding();

    engine::Handle<engine::ui::Image> _currentIcon;
    GUITargetFollower _follower;  // keeps the container over the turn's waypoint
    Race::Turn* _nextTurn = nullptr;
    bool _hasNextTurn = false;
    std::function<void(Race::Turn&)> _onHideComplete;
    engine::RoutineId _hiding;
    glm::vec3 _startIconScale{1.0f};
    engine::Color _startIconColour{1, 1, 1, 1}, _startBGColour{1, 1, 1, 1},
        _startTextColour{1, 1, 1, 1};
    bool _hidingNow = false, _canHide = true, remembered_ = false;
};
