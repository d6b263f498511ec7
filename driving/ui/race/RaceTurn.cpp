/*
 * Runs a marker that moves between waypoints and fades out in two stages. SetIcon installs a turn:
 * it re-aims the follower, undoes a fade and swaps the icon. SetDistance starts DistanceHiding,
 * which hands over to IconHiding. While _hidingNow is set, ChangeDirection and ShowFinish only
 * park their turn, and IconHiding delivers it at the end through the stored callback. Restore
 * depends on the looks captured by Remember, so Show has to come first.
 */
#include "driving/ui/race/RaceTurn.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Lets DistanceText return a reference that outlives the call when there is no label.
const std::string kNoText;
}

void RaceTurn::Fields(engine::FieldList& field) {
    field("_left", _left);
    field("_right", _right);
    field("_forward", _forward);
    field("_finish", _finish);
    field("_distanceBG", _distanceBG);
    field("_distance", _distance);
    field("_container", _container);
    field("_commonBGColour", _commonBGColour);
    field("_finishBGColour", _finishBGColour);
}

const std::string& RaceTurn::DistanceText() const {
    return _distance ? _distance->text : kNoText;
}

// The forward arrow's scale and colour stand for those of all icons. Without a container the
// component's own object follows the waypoint.
void RaceTurn::Remember() {
    _currentIcon = _forward;
    engine::Object& follower = _container ? *_container : GetObject();
    _follower._container = _container;
    _follower._rect = follower.GetComponent<engine::ui::RectTransform>();
    _follower._yOffset = kHeightMetres;
    _follower.Initialize();
    if (_currentIcon) {
        _startIconScale = _currentIcon->GetTransform().localScale;
        _startIconColour = _currentIcon->color;
    }
    _startBGColour = _commonBGColour;
    if (_distance) _startTextColour = _distance->color;
    remembered_ = true;
}

void RaceTurn::Restore() {
    if (_hiding) StopRoutine(_hiding);
    _hiding = {};
    _hidingNow = false;
    _canHide = true;
    if (!remembered_) return;
    if (_currentIcon) {
        _currentIcon->GetTransform().localScale = _startIconScale;
        _currentIcon->color = _startIconColour;
    }
    if (_distanceBG) _distanceBG->color = _startBGColour;
    if (_distance) _distance->color = _startTextColour;
}

void RaceTurn::Show(Race::Turn& turn) {
    Remember();
    ChangeDirection(turn);
    Enable(true);
}

// Keeps only the turn's address, so the turn must live until the fade ends. A later turn replaces
// the one waiting.
void RaceTurn::SetNextTurn(Race::Turn* turn, std::function<void(Race::Turn&)> then) {
    _nextTurn = turn;
    _hasNextTurn = turn != nullptr;
    _onHideComplete = std::move(then);
}

void RaceTurn::SetIcon(engine::ui::Image* icon, Race::Turn& turn) {
    SetNextTurn(nullptr, nullptr);
    if (_currentIcon) _currentIcon->GetObject().SetActive(false);
    _follower.target = turn.Point();
    // Runs while _currentIcon is still the old icon, so that one gets its scale and alpha back
    // before it is used again.
    Restore();
    _currentIcon = icon;
    if (_currentIcon) _currentIcon->GetObject().SetActive(true);
}

void RaceTurn::ChangeDirection(Race::Turn& turn) {
    if (_hidingNow) {
        SetNextTurn(&turn, [this](Race::Turn& t) { ChangeDirection(t); });
        return;
    }
    const size_t difficulty = size_t(turn.Difficulty());
    // The forward arrow stays when the list has no entry for the difficulty: with three right
    // icons, difficulty 3 shows it.
    engine::ui::Image* icon = _forward.Get();
    if (turn.Direction() == Race::Turn::DirectionType::Right && difficulty < _right.size())
        icon = _right[difficulty].Get();
    else if (turn.Direction() == Race::Turn::DirectionType::Left && difficulty < _left.size())
        icon = _left[difficulty].Get();
    // Set before SetIcon, whose Restore paints this colour on the background.
    _startBGColour = _commonBGColour;
    SetIcon(icon, turn);
}

void RaceTurn::ShowFinish(Race::Turn& turn) {
    if (_hidingNow) {
        SetNextTurn(&turn, [this](Race::Turn& t) { ShowFinish(t); });
        return;
    }
    _startBGColour = _finishBGColour;
    SetIcon(_finish.Get(), turn);
}

void RaceTurn::SetDistance(int metres) {
    if (_distance) _distance->SetText(std::to_string(metres) + " m");
    // At 29 the fade starts, at 31 the looks return unless a turn is waiting, and at exactly 30
    // nothing changes.
    if (_canHide && metres < DISTANCE_THRESHOLD) {
        _hidingNow = true;
        _canHide = false;
        if (_hiding) StopRoutine(_hiding);
        _hiding = StartRoutine(DistanceHiding());
    } else if (!_canHide && metres > DISTANCE_THRESHOLD && !_hasNextTurn) {
        Restore();
    }
}

engine::Routine RaceTurn::DistanceHiding() {
    float a = _startTextColour.a;
    // Scales the background's alpha so that both reach zero together: text 1 and background 0.8
    // give k = 0.8, so text 0.5 goes with background 0.4.
    const float k = a > 0.0f ? _startBGColour.a / a : 0.0f;
    while (a > 0.0f) {
        a -= engine::Time::deltaTime * DISTANCE_HIDE_COEFF;
        if (_distanceBG) _distanceBG->color.a = std::max(0.0f, a * k);
        if (_distance) _distance->color.a = std::max(0.0f, a);
        co_await engine::NextFrame{};
    }
    _hiding = StartRoutine(IconHiding());
}

engine::Routine RaceTurn::IconHiding() {
    float a = _startIconColour.a;
    float s = _startIconScale.x;
    while (a > 0.0f) {
        a -= engine::Time::deltaTime * ICON_HIDE_COEFF;
        s += engine::Time::deltaTime * SCALE_COEFF;
        if (_currentIcon) {
            _currentIcon->color.a = std::max(0.0f, a);
            _currentIcon->GetTransform().localScale = glm::vec3(s, s, 1.0f);
        }
        co_await engine::NextFrame{};
    }
    _hidingNow = false;
    // Cleared before the callback, whose Restore would otherwise stop the routine it is running
    // in.
    _hiding = {};
    if (_hasNextTurn && _onHideComplete) {
        Race::Turn* next = _nextTurn;
        // A copy, because SetIcon empties _onHideComplete while this function is still running.
        auto then = _onHideComplete;
        then(*next);
    }
}

void RaceTurn::Enable(bool state) {
    _follower.Enable(state);
    if (_currentIcon) _currentIcon->GetObject().SetActive(state);
    GetObject().SetActive(state);
}

// Restoring here lets the next Show capture unfaded looks.
void RaceTurn::Hide() {
    Enable(false);
    SetNextTurn(nullptr, nullptr);
    Restore();
}

void RaceTurn::LateUpdate() {
    _follower.Place();
}
