#pragma once
// A speed trap: passing through at or above its speed pays soft currency at
// once and completes it; slower shows the speed reached. The threshold is
// set in km/h and shown in the chosen unit.

#include "driving/checkpoints/CheckPoint.h"

namespace CheckPoints {

class SpeedCheckPoint : public CheckPoint {
public:
    static constexpr float kKmPerMile = 1.609f;

    float _threshold = 100.0f;  // km/h
    int _reward = 100;          // soft currency

    void Fields(engine::FieldList& field) override;
    std::string Kind() const override { return "speed"; }

    int CurrentThreshold() const { return _currentThreshold; }
    void OnUnitsSwitch(int units) override;
    /// Judges a pass at this speed in the chosen unit.
    void Judge(float speedInUnit);

protected:
    void AwakeOpen() override;
    void OnEnterTrigger(engine::Collider& collider) override;

private:
    int _currentThreshold = 0;
};

}  // namespace CheckPoints
