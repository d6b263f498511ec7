/*
 * Drives a car with scripted pedals and steering and reads its figures from the physics body. Each
 * test opens a Session, which makes a fresh world current, spawns the car and ties it to a set of
 * control values; the test writes those values, steps the ground and watches speed or position.
 * Sessions must follow one another and never overlap, since each one sets and clears the single
 * current world. Upgrades are bought before a session begins. A figure that can't be measured
 * stays at 0.
 */
#include "bench/RoadTest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"
#include "garage/Garage.h"
#include "vehicle/car/CarController.h"
#include "vehicle/proving/ProvingGround.h"
#include "vehicle/upgrade/UpgradeController.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kHundredKmh = 100.0f / 3.6f;
constexpr float kPadRadius = 40.0f;  // metres
constexpr float kGravity = 9.81f;

// The car holds a pointer to driver, so the session must stay where it was made. Members are
// destroyed in reverse order, the ground before the world.
struct Session {
    engine::World world;
    CarControlValues driver;
    std::unique_ptr<ProvingGround> ground;
    CarController* car = nullptr;

    Session(int carId, glm::vec3 at, float yaw = 0.0f) {
        engine::World::SetCurrent(&world);
        ground = std::make_unique<ProvingGround>(world);
        car = ground->SpawnCar("Cars/Car_" + std::to_string(carId), at, yaw);
        if (car) {
            car->CarControl = &driver;
            car->EnableESP(true);
        }
        ground->Run(1.0f);  // settle on the springs
    }
    ~Session() { engine::World::SetCurrent(nullptr); }
    float Speed() const { return car->RB() ? glm::length(car->RB()->Velocity()) : 0.0f; }
};

void Accelerate(int carId, RoadTestFigures& out) {
    Session s(carId, {0, 0.1f, -300});
    if (!s.car) return;
    s.driver.acceleration = 1.0f;
    float t = 0.0f, best = 0.0f, bestAt = 0.0f;
    while (t < 90.0f) {
        s.ground->Step();
        t += engine::Time::kFixedDeltaTime;
        const float v = s.Speed();
        if (out.zeroToHundred == 0.0f && v >= kHundredKmh) out.zeroToHundred = t;
        // A gain counts only above 0.05 m/s, so jitter at top speed doesn't keep the run alive for
        // its full 90 seconds. The top speed reported can thus lie up to 0.18 km/h below the true
        // peak.
        if (v > best + 0.05f) {
            best = v;
            bestAt = t;
        }
        if (t - bestAt > 4.0f) break;  // no longer gaining
    }
    out.topSpeedKmh = best * 3.6f;
}

// Driven up to 100 km/h in its gears, then the brake pedal alone. The
// distance is scaled to an entry of exactly 100 km/h.
void Stop(int carId, RoadTestFigures& out) {
    Session s(carId, {0, 0.1f, -300});
    if (!s.car) return;
    s.driver.acceleration = 1.0f;
    s.ground->Run(60.0f, [&] { return s.Speed() >= kHundredKmh; });
    const float entry = s.Speed();
    if (entry < kHundredKmh) return;
    s.driver.acceleration = 0.0f;
    s.driver.brakeReverse = 1.0f;
    const glm::vec3 start = s.car->RB()->Position();
    s.ground->Run(20.0f, [&] { return s.Speed() < 0.2f; });
    glm::vec3 travel = s.car->RB()->Position() - start;
    travel.y = 0.0f;
    // Braking distance grows with the square of the speed: a 40 m stop from 28 m/s becomes 40 *
    // (27.78 / 28)^2 = 39.4 m.
    out.hundredToZero = glm::length(travel) * (kHundredKmh / entry) * (kHundredKmh / entry);
}

// A steady circle: the driver steers onto the radius (proportional, integral
// and heading terms) and creeps the speed up while the car holds the line;
// the lateral acceleration of the best two seconds held is the figure.
void SkidPad(int carId, RoadTestFigures& out) {
    const glm::vec3 centre = ProvingGround::kSkidPadCentre;
    // Starting on the circle's west side heading -Z, the centre lies to the right.
    Session s(carId, centre + glm::vec3(-kPadRadius, 0.1f, 0), 0.0f);
    if (!s.car) return;
    const float dt = engine::Time::kFixedDeltaTime;
    float target = 8.0f, held = 0.0f, best = 0.0f, speedI = 0.0f, radiusI = 0.0f;
    for (float t = 0.0f; t < 150.0f; t += dt) {
        const glm::vec3 p = s.car->RB()->Position();
        glm::vec3 radial = p - centre;
        radial.y = 0.0f;
        const float r = glm::length(radial);
        const float error = r - kPadRadius;  // positive: too far out
        // Clockwise seen from above: the tangent with the centre on the right.
        const glm::vec3 tangent = glm::normalize(glm::vec3(radial.z, 0, -radial.x));
        glm::vec3 forward = s.car->GetTransform().Forward();
        forward.y = 0.0f;
        const float headingError = engine::SignedAngle(forward, tangent, engine::kUp);
        // The integral pauses while the car points well away from the circle, or it would build up
        // a correction that throws the car off once it is back. At its limit of 20 it gives 0.05 *
        // 20 = 1, full steering, by itself.
        if (std::fabs(headingError) < 30.0f)
            radiusI = glm::clamp(radiusI + error * dt, -20.0f, 20.0f);
        s.driver.horizontal =
            glm::clamp(0.15f * error + 0.05f * radiusI + headingError * 0.04f, -1.0f, 1.0f);
        const float v = s.Speed();
        const float speedError = target - v;
        speedI = glm::clamp(speedI + speedError * 0.02f, 0.0f, 1.0f);
        s.driver.acceleration = glm::clamp(0.3f * speedError + speedI, 0.0f, 1.0f);
        s.driver.brakeReverse = speedError < -1.0f ? 0.3f : 0.0f;
        s.ground->Step();
        if (std::fabs(error) < 2.0f && std::fabs(headingError) < 20.0f) {
            held += dt;
            // Uses the radius driven, not the nominal one: 18 m/s at 40 m gives 324 / 40 / 9.81 =
            // 0.83 g.
            if (held > 2.0f) best = glm::max(best, v * v / r / kGravity);
            target += 0.2f * dt;
        } else {
            held = 0.0f;
            // The first 30 seconds are let pass so the car can find the circle. Between 2 m and 6
            // m off, only the held time starts again.
            if (std::fabs(error) > 6.0f && t > 30.0f) break;
        }
    }
    out.skidPadG = best;
}

void Prepare(int carId, int level) {
    Garage::AddCar(carId);
    Garage::SelectCar(carId);
    for (auto type : {Upgrade::UpgradeType::Engine, Upgrade::UpgradeType::Transmission,
                      Upgrade::UpgradeType::Suspension, Upgrade::UpgradeType::Tires})
        Upgrade::UpgradeController::Buy(type, carId, level);
}

}  // namespace

// The tens of level choose the mode and the last digit the upgrade: 3 is a plain start at level 3,
// 13 also brakes from 100 km/h, 23 brakes too and prints each step from 75 to 124. Negative values
// leave the car standing at upgrade level 0; a last digit above 4 counts as 4.
void TraceAcceleration(int carId, int level) {
    Prepare(carId, glm::clamp(level % 10, 0, 4));
    Session s(carId, {0, 0.1f, -300});
    if (!s.car) return;
    s.driver.acceleration = level < 0 ? 0.0f : 1.0f;
    const bool brake = level >= 10;  // levels 10 to 14: brake from 100 km/h
    for (int step = 0; step < 2500; ++step) {
        if (brake && s.driver.acceleration > 0.0f && s.Speed() >= kHundredKmh) {
            s.driver.acceleration = 0.0f;
            s.driver.brakeReverse = 1.0f;
            std::printf("brakes on\n");
        }
        if (brake && s.driver.brakeReverse > 0.0f && s.Speed() < 0.2f) break;
        s.ground->Step();
        const bool fine = level >= 20 && step >= 75 && step < 125;  // 20 to 24: every step
        if (!fine && step % (level < 0 || (brake && s.driver.brakeReverse > 0) ? 5 : 25) != 0)
            continue;
        float slip = 0.0f;
        for (auto* wheel : s.car->DriveWheels())
            slip += wheel->ForwardSlipNormalized / float(s.car->DriveWheels().size());
        const Wheel* first = s.car->DriveWheels().front();
        // Slip is the mean of the drive wheels, torque and load are those of the first one. In the
        // braking modes the torque column is brake torque from the start. The time uses step + 1
        // because the step has already been taken.
        std::printf(
            "t %5.2f  v %6.1f km/h  gear %d  rpm %5.0f  slip %5.2f  tcs %4.2f  torque %6.0f  "
            "load %6.0f\n",
            (step + 1) * engine::Time::kFixedDeltaTime, s.Speed() * 3.6f, s.car->CurrentGear(),
            s.car->EngineRPM, slip, s.car->TCSMultiplayer,
            brake ? first->BrakeTorque() : first->MotorTorque(), first->GetHit().force);
        if (fine)
            std::printf("      wheel rpm %7.1f  raw slip %6.3f\n", first->RPM(),
                        first->GetHit().forwardSlip);
        if (level < 0)
            std::printf("   pos %.4f %.4f %.4f  wheels %d%d%d%d\n", s.car->RB()->Position().x,
                        s.car->RB()->Position().y, s.car->RB()->Position().z,
                        s.car->Wheels[0]->IsGrounded(), s.car->Wheels[1]->IsGrounded(),
                        s.car->Wheels[2]->IsGrounded(), s.car->Wheels[3]->IsGrounded());
    }
}

RoadTestFigures RunRoadTest(int carId, int level) {
    Prepare(carId, level);
    RoadTestFigures figures;
    Accelerate(carId, figures);
    Stop(carId, figures);
    SkidPad(carId, figures);
    return figures;
}

}  // namespace Tovr
