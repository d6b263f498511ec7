#pragma once
// The boost button: a recharging button that also steps aside while a race
// is being prepared, and comes back when it starts or is left.

#include "control/hud/ButtonWithRecharge.h"

class BoostButton : public ButtonWithRecharge {
public:
    /// The race handlers: a race being prepared ends any boost and hides the button.
    void OnRacePrepare();
    void OnRaceStart();
    void OnRaceLeave();

protected:
    void Start() override;
};
