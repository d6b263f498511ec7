#pragma once
// The dashboard seen from the driver's seat: speed and engine-speed needles
// that follow the car, a part that breaks like any other.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "vehicle/damage/DamageableObject.h"

namespace Tovr {

class CarController;

class DashboardInsideCar : public DamageableObject {
public:
    engine::Handle<engine::Object> SpeedArrow;
    float MaxSpeed = 280.0f;  // metres per second at the end of the scale
    float MinSpeedAngle = 30.0f, MaxSpeedAngle = 240.0f;  // degrees
    engine::Handle<engine::Object> RPMArrow;
    float MinRPMAngle = 30.0f, MaxRPMAngle = 240.0f;  // degrees

    void Fields(engine::FieldList& field) override;

    CarController* Car() const { return _car.Get(); }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Handle<CarController> _car;
};

}  // namespace Tovr
