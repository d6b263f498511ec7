/*
 * Turns the car's speed and engine revs into needle angles in each update. Start must find a car
 * among the parents, or the dashboard object is destroyed. Once the part is dead the needles stay
 * where they stood, until disabling it returns them to their minimum angles.
 */
#include "vehicle/damage/DashboardInsideCar.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {

void Point(engine::Object* needle, float degrees) {
    if (needle)
        needle->transform.localRotation = glm::angleAxis(glm::radians(degrees), engine::kForward);
}

float Share(float value, float full) {
    // The share is held to 0 to 1, so a needle stops at the end of its scale; a zero full value
    // gives 0 instead of a division.
    return full != 0.0f ? engine::Clamp01(value / full) : 0.0f;
}

}  // namespace

void DashboardInsideCar::Fields(engine::FieldList& field) {
    DamageableObject::Fields(field);
    field("SpeedArrow", SpeedArrow);
    field("MaxSpeed", MaxSpeed);
    field("MinSpeedAngle", MinSpeedAngle);
    field("MaxSpeedAngle", MaxSpeedAngle);
    field("RPMArrow", RPMArrow);
    field("MinRPMAngle", MinRPMAngle);
    field("MaxRPMAngle", MaxRPMAngle);
}

void DashboardInsideCar::Start() {
    _car = GetObject().GetComponentInParent<CarController>();
    if (!_car) {
        engine::LogError("Car in parent not found");
        GetWorld().Destroy(&GetObject());
    }
}

void DashboardInsideCar::Update() {
    if (!_car || IsDead()) return;
    // With the default scale, a speed of 140 is a share of 0.5 and gives 30 + 210 * 0.5 = 135
    // degrees.
    Point(SpeedArrow.Get(),
          MinSpeedAngle + (MaxSpeedAngle - MinSpeedAngle) * Share(_car->CurrentSpeed, MaxSpeed));
    Point(RPMArrow.Get(),
          MinRPMAngle + (MaxRPMAngle - MinRPMAngle) * Share(_car->EngineRPM, _car->Engine.MaxRPM));
}

void DashboardInsideCar::OnDisable() {
    Point(SpeedArrow.Get(), MinSpeedAngle);
    Point(RPMArrow.Get(), MinRPMAngle);
}

}  // namespace Tovr
