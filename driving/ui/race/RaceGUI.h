#pragma once
// The race panel of the driving HUD: points passed in this lap, laps, and
// the place among the racers or the time left; and the start sequence, a
// 2 s fade to dark and back followed by the countdown.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui
namespace Race {
struct RaceData;
struct TimeRaceData;
struct BotRaceData;
class RaceController;
class RaceMember;
}  // namespace Race
class Countdown;

class RaceGUI : public engine::Component {
public:
    static constexpr const char* LAPS = "<color=#1FCBA0>{0}</color><size=48>/{1}</size>";
    static constexpr const char* CHECKPOINTS = "<color=#FFFFFF>{0}</color><size=48>/{1}</size>";
    static constexpr const char* POSITION = "<color=#FFFFFF>{0}</color><size=48>/{1}</size>";
    static constexpr float FADE_DURATION = 2.0f;  // seconds; dark at half
    static constexpr const char* kNoPosition = "-";

    engine::Handle<engine::Object> _lapsTab, _timeTab, _positionTab;
    engine::Handle<engine::ui::Text> _checkPointsInfo, _lapsInfo, _timeInfo, _positionInfo;
    engine::Handle<Countdown> _counter;
    engine::Handle<engine::Object> _labelLayer;  // where the bots' labels go

    void Fields(engine::FieldList& field) override;

    void Initialize(const Race::RaceData& data);
    void Initialize(const Race::TimeRaceData& data);
    void Initialize(const Race::BotRaceData& data);

    void ShowPrepareTimer(std::function<void()> onHalfTime, std::function<void()> go);
    void StartCounter(std::function<void()> onComplete);
    void StopCounter();
    void SuppressCounter();
    void Hide();
    bool BeforeCounterStart() const { return _beforeCounterStart; }

    void UpdateCheckPoints();
    void UpdateLaps();
    void UpdateTimer();
    void UpdatePosition(const Race::RaceController& race,
                        const std::vector<engine::Handle<Race::RaceMember>>& members);

    engine::Object* LabelLayer() const;
    /// Moves a label placed over a car down below the tabs when it would
    /// sit behind them, as the labels of the cars ahead on the grid would.
    void KeepClearOfTabs(engine::ui::RectTransform& label) const;
    /// The remaining time of a time race as shown, milliseconds.
    long long TimerMilliseconds() const { return _timerMs; }

    /// "{0}:{1}:{2}" of a whole number of seconds; "{0:00}:{1:00}:{2:00}" later.
    static std::string FirstTimeText(long long milliseconds);
    static std::string TimeText(long long milliseconds);

private:
    void SetTime(const std::string& text);

    bool _beforeCounterStart = false;
    mutable std::vector<engine::ui::Rect> _cleared;  // labels moved below the tabs this frame
    mutable long long _clearFrame = -1;
    long long _timerMs = 0;
    double timerExact_ = 0;  // seconds
    int _completeCheckPointsCount = 0, _maxCheckPointsCount = 0;
    int _lapsCount = 0, _maxLapsCount = 1;
};
