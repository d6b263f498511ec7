/*
 * Exposes the checkpoint panels as fields and turns the Shown and Hidden events of three of them
 * into two events for the whole scene. Start subscribes to those panels, and its handlers raise
 * the static events, so a listener needs neither the panels nor a controller at hand.
 */
#include "driving/ui/CheckPointGUIController.h"

#include <memory>

#include "driving/ui/DistanceProgress.h"
#include "driving/ui/DoubleReward.h"
#include "driving/ui/JumpFail.h"
#include "driving/ui/Reward.h"
#include "driving/ui/SpeedFail.h"
#include "driving/ui/StartRace.h"
#include "driving/ui/WatchAd.h"
#include "driving/ui/race/Progress.h"
#include "driving/ui/race/RaceTurn.h"
#include "engine/core/Statics.h"

namespace CheckPoints::GUI {
namespace {

// Both pointers start empty; the accessors make each event on first use, so a listener can
// subscribe before any controller has started.
struct Events {
    std::shared_ptr<engine::Event<>> shown, hidden;
};
engine::Static<Events> events;

}  // namespace

engine::Event<>& CheckPointGUIController::SomeWindowShown() {
    if (!events->shown) events->shown = std::make_shared<engine::Event<>>();
    return *events->shown;
}

engine::Event<>& CheckPointGUIController::SomeWindowHidden() {
    if (!events->hidden) events->hidden = std::make_shared<engine::Event<>>();
    return *events->hidden;
}

void CheckPointGUIController::Fields(engine::FieldList& field) {
    field("_speedFail", _speedFail);
    field("_distanceProgress", _distanceProgress);
    field("_jumpFail", _jumpFail);
    field("_reward", _reward);
    field("_watchAd", _watchAd);
    field("_doubleReward", _doubleReward);
    field("_startRace", _startRace);
    field("_progress", _progress);
    field("_raceTurn", _raceTurn);
}

void CheckPointGUIController::Start() {
    // Only these three are listened to here, and a handle left unset is skipped.
    IWindow* windows[] = {_watchAd.Get(), _doubleReward.Get(), _startRace.Get()};
    for (IWindow* window : windows) {
        if (!window) continue;
        window->Shown.Subscribe(*this, [] {
            if (!SomeWindowShown().Empty()) SomeWindowShown().Raise();
        });
        window->Hidden.Subscribe(*this, [] {
            if (!SomeWindowHidden().Empty()) SomeWindowHidden().Raise();
        });
    }
}

}  // namespace CheckPoints::GUI
