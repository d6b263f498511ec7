#include "control/hud/BoostButton.h"

#include "engine/core/Object.h"

void BoostButton::Start() {
    ButtonWithRecharge::Start();
    GetObject().SetActive(true);
}

void BoostButton::OnRacePrepare() {
    GetObject().SetActive(false);
    Restore();
}

void BoostButton::OnRaceStart() {
    GetObject().SetActive(true);
}

void BoostButton::OnRaceLeave() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}
