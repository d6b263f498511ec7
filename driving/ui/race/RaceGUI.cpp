/*
 * Drives the race HUD. Initialize resets the counts and picks the tabs for a timed or a position
 * race, the update methods rewrite the readouts as the race goes on, and the prepare timer leads
 * from the screen fade into the countdown. It also keeps car labels off the tabs and off one
 * another, using a list of taken areas that starts afresh each frame. Labels and tabs that are not
 * assigned are skipped.
 */
#include "driving/ui/race/RaceGUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "driving/race/RaceController.h"
#include "driving/race/RaceData.h"
#include "driving/race/RaceMember.h"
#include "driving/ui/race/Countdown.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/windows/WindowsFader.h"

namespace {

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetTab(const engine::Handle<engine::Object>& tab, bool on) {
    if (tab) tab->SetActive(on);
}

}  // namespace

void RaceGUI::Fields(engine::FieldList& field) {
    field("_lapsTab", _lapsTab);
    field("_timeTab", _timeTab);
    field("_positionTab", _positionTab);
    field("_checkPointsInfo", _checkPointsInfo);
    field("_lapsInfo", _lapsInfo);
    field("_timeInfo", _timeInfo);
    field("_positionInfo", _positionInfo);
    field("_counter", _counter);
    field("_labelLayer", _labelLayer);
}

engine::Object* RaceGUI::LabelLayer() const {
    return _labelLayer ? _labelLayer.Get() : &const_cast<RaceGUI*>(this)->GetObject();
}

// Lowers the label by a total drop when its shown parts meet the HUD's own rectangle, and then
// further while they meet labels already lowered this frame. A label that misses the HUD's
// rectangle stays where it is and is not recorded.
void RaceGUI::KeepClearOfTabs(engine::ui::RectTransform& label) const {
    constexpr float kGap = 4.0f;  // pixels between the tabs and a label below them
    const auto* own = GetObject().GetComponent<engine::ui::RectTransform>();
    if (!own || !GetObject().ActiveInHierarchy()) return;
    // The first label of a frame empties the list; later ones in the same frame add to it.
    if (_clearFrame != engine::Time::frameCount)
        _clearFrame = engine::Time::frameCount, _cleared.clear();
    // What the label shows: its texts that are on.
    engine::ui::Rect shown{glm::vec2(3.4e38f), glm::vec2(-3.4e38f)};
    for (engine::ui::RectTransform* part :
         label.GetObject().GetComponentsInChildren<engine::ui::RectTransform>(false)) {
        // The label's own rectangle may be larger than its texts, so the parts alone make up the
        // area.
        if (part == &label) continue;
        const engine::ui::Rect r = part->ScreenRect();
        shown = {glm::min(shown.min, r.min), glm::max(shown.max, r.max)};
    }
    // With no part found, the box keeps its inverted start, minimum above maximum, and there is
    // nothing to move.
    if (shown.Empty()) return;
    // Below the tabs, and below the labels already put there this frame, so
    // that two cars in line do not write their names over each other.
    float drop = 0.0f;
    // Adds the lowering that leaves the gap under the given rectangle and tells whether it was
    // needed. With the label's top at 100 and the rectangle's lower edge at 90, the limit is 86
    // and the drop grows by 14.
    auto below = [&](const engine::ui::Rect& above) {
        const float top = shown.max.y - drop, bottom = shown.min.y - drop;
        const float over = top - (above.min.y - kGap);
        if (over <= 0.0f || bottom > above.max.y || shown.max.x < above.min.x ||
            shown.min.x > above.max.x)
            return false;
        drop += over;
        return true;
    };
    if (!below(own->ScreenRect())) return;
    // Passing one label can land this one on another that was checked earlier, so the passes
    // repeat until one moves nothing.
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::ui::Rect& other : _cleared)
            moved = below(other) || moved;
    }
    const engine::ui::Rect rect = label.ScreenRect();
    // The position is that of the pivot: a side from 100 to 200 with pivot 0.5 gives 150, and the
    // drop is then taken off the height.
    label.SetScreenPosition(rect.min + rect.Size() * label.pivot - glm::vec2(0.0f, drop));
    _cleared.push_back({shown.min - glm::vec2(0.0f, drop), shown.max - glm::vec2(0.0f, drop)});
}

// Fields are not padded: 90000 ms gives 1:30:0.
std::string RaceGUI::FirstTimeText(long long ms) {
    return fmt::format("{}:{}:{}", ms / 60000, ms / 1000 % 60, ms % 1000);
}

std::string RaceGUI::TimeText(long long ms) {
    return fmt::format("{:02}:{:02}:{:02}", ms / 60000, ms / 1000 % 60, ms % 1000);
}

void RaceGUI::SetTime(const std::string& text) {
    SetText(_timeInfo, text);
}

void RaceGUI::Initialize(const Race::RaceData& data) {
    const bool timed = data.IsTimeRace();
    SetTab(_timeTab, timed);
    SetTab(_positionTab, !timed);
    _lapsCount = 0;
    _completeCheckPointsCount = 0;
    _maxLapsCount = data.Laps();
    _maxCheckPointsCount = int(data.Points().size());
    SetText(_checkPointsInfo, fmt::format(fmt::runtime(CHECKPOINTS), 0, _maxCheckPointsCount));
    SetTab(_lapsTab, _maxLapsCount != 1);
    SetText(_lapsInfo, fmt::format(fmt::runtime(LAPS), 0, _maxLapsCount));
    SetText(_positionInfo, kNoPosition);  // until the first order
    GetObject().SetActive(true);
}

void RaceGUI::Initialize(const Race::TimeRaceData& data) {
    timerExact_ = data.Time();
    // The opening text comes from this value: 90 s becomes 90000 ms. The shared Initialize below
    // leaves the timer alone.
    _timerMs = (long long)data.Time() * 1000;
    SetTime(FirstTimeText(_timerMs));
    Initialize(static_cast<const Race::RaceData&>(data));
}

void RaceGUI::Initialize(const Race::BotRaceData& data) {
    Initialize(static_cast<const Race::RaceData&>(data));
}

// The half-time handler is given to the fade, and go runs when the countdown ends. Without a fader
// the first runs at once and the countdown follows, so the race still gets its start.
void RaceGUI::ShowPrepareTimer(std::function<void()> onHalfTime, std::function<void()> go) {
    _beforeCounterStart = true;
    WindowsFader* fade = WindowsFader::Instance();
    if (!fade) {
        engine::LogError("[RaceGUI::ShowPrepareTimer] The scene has no fader");
        if (onHalfTime) onHalfTime();
        StartCounter(std::move(go));
        return;
    }
    fade->Fade(
        FADE_DURATION, [this, go = std::move(go)] { StartCounter(go); }, std::move(onHalfTime));
}

void RaceGUI::StartCounter(std::function<void()> onComplete) {
    _beforeCounterStart = false;
    if (_counter) {
        _counter->StartCounter(3, std::move(onComplete));
        return;
    }
    // With no counter assigned the race goes at once, as nothing else would call the handler.
    if (onComplete) onComplete();
}

void RaceGUI::StopCounter() {
    if (_counter) _counter->Stop();
}

// For a countdown that still waits on the fade: without its callbacks the fade no longer starts
// it. One already running is ended by StopCounter.
void RaceGUI::SuppressCounter() {
    if (WindowsFader* fade = WindowsFader::Instance()) fade->RemoveCallbacks();
    _beforeCounterStart = false;
}

void RaceGUI::Hide() {
    GetObject().SetActive(false);
}

void RaceGUI::UpdateCheckPoints() {
    ++_completeCheckPointsCount;
    SetText(_checkPointsInfo, fmt::format(fmt::runtime(CHECKPOINTS), _completeCheckPointsCount,
                                          _maxCheckPointsCount));
}

void RaceGUI::UpdateLaps() {
    // Checkpoints are counted within a lap, so a new lap begins again at 0.
    _completeCheckPointsCount = 0;
    SetText(_checkPointsInfo, fmt::format(fmt::runtime(CHECKPOINTS), 0, _maxCheckPointsCount));
    ++_lapsCount;
    SetText(_lapsInfo, fmt::format(fmt::runtime(LAPS), _lapsCount, _maxLapsCount));
}

void RaceGUI::UpdateTimer() {
    timerExact_ -= engine::Time::deltaTime;
    // Worked out anew from the exact time on each call, so the fractions cut off here do not add
    // up.
    const long long ms = (long long)(timerExact_ * 1000.0);
    // The exact time goes on falling past zero, while the text and the stored milliseconds keep
    // their last positive value.
    if (ms <= 0) return;
    _timerMs = ms;
    SetTime(TimeText(ms));
}

// The members must come in race order: the player at index 2 shows as position 3. An empty handle
// is passed over but still counts in the total and in the places behind it; 0 shows when the
// player is not in the list.
void RaceGUI::UpdatePosition(const Race::RaceController&,
                             const std::vector<engine::Handle<Race::RaceMember>>& members) {
    int position = 0;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i] && members[i]->Id() == Race::RaceMember::MY_ID) position = int(i) + 1;
    SetText(_positionInfo, fmt::format(fmt::runtime(POSITION), position, int(members.size())));
}
