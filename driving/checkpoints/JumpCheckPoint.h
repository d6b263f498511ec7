#pragma once
// A jump: leave it in the player's car and land far enough to be offered
// its reward (doubled for a rewarded ad); a short landing shows the miss.
// The threshold is set in metres and shown in the chosen unit.

#include "driving/checkpoints/CheckPoint.h"

namespace CheckPoints {

class JumpCheckPoint : public CheckPoint {
public:
    static constexpr const char* METER_KEY = "ui.meters";
    static constexpr const char* YARD_KEY = "ui.yards";
    static constexpr float kYardsPerMetre = 1.094f;

    float _threshold = 20.0f;  // metres
    int _reward = 150;         // soft currency

    void Fields(engine::FieldList& field) override;
    std::string Kind() const override { return "jump"; }

    int CurrentThreshold() const { return _currentThreshold; }
    void OnUnitsSwitch(int units) override;
    /// The landing after leaving this checkpoint, metres from the take-off.
    void OnLanding(float distance);

protected:
    void AwakeOpen() override;
    void OnExitTrigger(engine::Collider& collider) override;

private:
    int _currentThreshold = 0;
    int units_ = 0;
};

}  // namespace CheckPoints
