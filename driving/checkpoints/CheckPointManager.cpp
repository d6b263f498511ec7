/*
 * Keeps the completed count in step with the checkpoints: Start counts those already done, and
 * each later completion adds one through onComplete. Start relies on the flags that the
 * checkpoints read in their own Awake.
 */
#include "driving/checkpoints/CheckPointManager.h"

#include "driving/checkpoints/CheckPoint.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/race/Progress.h"
#include "engine/core/Object.h"
#include "framework/settings/Settings.h"
#include "framework/settings/SettingsController.h"

namespace CheckPoints {

CheckPointManager::CheckPointManager() {
    onSomeComplete.Subscribe([](CheckPoint&) {});
}

void CheckPointManager::Fields(engine::FieldList& field) {
    field("_checkPoints", _checkPoints);
}

void CheckPointManager::Start() {
    auto& units = SettingsController::Units();
    units_ = units.onSwitch.Subscribe(*this, [this](int value) { OnUnitsSwitch(value); });
    // Applies the current units once by hand; the subscription handles later switches.
    OnUnitsSwitch(units.Value());
    for (auto& checkPoint : _checkPoints) {
        if (!checkPoint) continue;
        checkPoint->onComplete.Subscribe(*this, [this](CheckPoint& c) { OnComplete(c); });
        if (checkPoint->IsCompleted()) ++_completedPoints;
    }
}

void CheckPointManager::OnDestroy() {
    SettingsController::Units().onSwitch.Unsubscribe(units_);
}

void CheckPointManager::OnUnitsSwitch(int units) {
    // Stops a pass still under way, so it cannot write the old units over the new ones.
    if (_unitsSwitching) StopRoutine(_unitsSwitching);
    _unitsSwitching = StartRoutine(Relabel(units));
}

engine::Routine CheckPointManager::Relabel(int units) {
    for (size_t i = 0; i < _checkPoints.size(); ++i) {
        // Waits before each entry but the first: five entries take four waits, empty ones
        // included.
        if (i > 0) co_await engine::NextFrame{};
        if (_checkPoints[i]) _checkPoints[i]->OnUnitsSwitch(units);
    }
}

void CheckPointManager::HideAll() {
    for (auto& checkPoint : _checkPoints)
        if (checkPoint) checkPoint->Enable(false);
}

void CheckPointManager::ShowAll() {
    for (auto& checkPoint : _checkPoints)
        if (checkPoint && !checkPoint->IsCompleted()) checkPoint->Enable(true);
}

float CheckPointManager::Progress01() const {
    return _checkPoints.empty() ? 0.0f : float(_completedPoints) / float(_checkPoints.size());
}

int CheckPointManager::ProgressPercent() const {
    // Integer division rounds down, so 2 of 3 gives 66. Empty entries still count in the total.
    return _checkPoints.empty() ? 0 : _completedPoints * 100 / int(_checkPoints.size());
}

void CheckPointManager::OnComplete(CheckPoint& checkPoint) {
    // Taken before the count grows, to give the bar both ends: the second of four goes from 0.25
    // to 0.5, shown as 50 percent.
    const float before = Progress01();
    ++_completedPoints;
    const float after = Progress01();
    auto* panels = Race::RaceScene::Panels();
    if (auto* bar = panels ? panels->Progress() : nullptr)
        bar->Show(float(ProgressPercent()), before, after);
    // Raised last, so listeners read the new count.
    onSomeComplete.Raise(checkPoint);
}

}  // namespace CheckPoints
