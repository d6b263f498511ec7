/*
 * Adds race events to the recharging button: preparation hides and resets it, while starting or
 * leaving a race shows it.
 */
#include "control/hud/BoostButton.h"

#include "driving/race/RaceController.h"
#include "engine/core/Object.h"

void BoostButton::Start() {
    ButtonWithRecharge::Start();
    GetObject().SetActive(true);
    auto& events = Race::RaceController::Events();
    events.onPrepare.Subscribe(*this, [this](Race::RaceController&) { OnRacePrepare(); });
    events.onStart.Subscribe(*this, [this](Race::RaceController&) { OnRaceStart(); });
    events.onLeave.Subscribe(*this, [this](Race::RaceController&) { OnRaceLeave(); });
}

void BoostButton::OnRacePrepare() {
    GetObject().SetActive(false);
    // Restore also raises onStateChange with false, so listeners are told the boost is off even if
    // none was running.
    Restore();
}

void BoostButton::OnRaceStart() {
    GetObject().SetActive(true);
}

void BoostButton::OnRaceLeave() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}
