#include "bench/RoadTest.h"

#include <cmath>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"
#include "garage/Garage.h"
#include "vehicle/car/CarController.h"
#include "vehicle/proving/ProvingGround.h"
#include "vehicle/upgrade/UpgradeController.h"

namespace Tovr {
namespace {

constexpr float kHundredKmh = 100.0f / 3.6f;
constexpr float kPadRadius = 40.0f;  // metres
constexpr float kGravity = 9.81f;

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
        if (v > best + 0.05f) {
            best = v;
            bestAt = t;
        }
        if (t - bestAt > 4.0f) break;  // no longer gaining
    }
    out.topSpeedKmh = best * 3.6f;
}

void Stop(int carId, RoadTestFigures& out) {
    Session s(carId, {0, 0.1f, -300});
    if (!s.car) return;
    ProvingGround::Place(*s.car, s.car->RB()->Position(), 0.0f, kHundredKmh);
    s.ground->Step();
    const glm::vec3 start = s.car->RB()->Position();
    s.driver.brakeReverse = 1.0f;
    s.ground->Run(20.0f, [&] { return s.Speed() < 0.2f; });
    glm::vec3 travel = s.car->RB()->Position() - start;
    travel.y = 0.0f;
    out.hundredToZero = glm::length(travel);
}

// A steady circle: the driver steers onto the radius and creeps the speed up
// until the car can no longer hold it.
void SkidPad(int carId, RoadTestFigures& out) {
    const glm::vec3 centre(0, 0, 200);
    Session s(carId, centre + glm::vec3(kPadRadius, 0.1f, 0), 0.0f);
    if (!s.car) return;
    float target = 8.0f, held = 0.0f, best = 0.0f, speedI = 0.0f;
    for (float t = 0.0f; t < 120.0f; t += engine::Time::kFixedDeltaTime) {
        const glm::vec3 p = s.car->RB()->Position();
        glm::vec3 radial = p - centre;
        radial.y = 0.0f;
        const float r = glm::length(radial);
        const float error = r - kPadRadius;
        // Heading wanted: tangent (anticlockwise seen from above, turning left).
        const glm::vec3 tangent = glm::normalize(glm::vec3(-radial.z, 0, radial.x)) * -1.0f;
        glm::vec3 forward = s.car->GetTransform().Forward();
        forward.y = 0.0f;
        const float headingError = engine::SignedAngle(forward, tangent, engine::kUp);
        s.driver.horizontal =
            glm::clamp(-0.04f * error * -1.0f + headingError * 0.05f, -1.0f, 1.0f);
        const float v = s.Speed();
        const float speedError = target - v;
        speedI = glm::clamp(speedI + speedError * 0.02f, 0.0f, 1.0f);
        s.driver.acceleration = glm::clamp(0.3f * speedError + speedI, 0.0f, 1.0f);
        s.driver.brakeReverse = speedError < -1.0f ? 0.3f : 0.0f;
        s.ground->Step();
        if (std::fabs(error) < 1.5f) {
            held += engine::Time::kFixedDeltaTime;
            if (held > 2.0f) best = glm::max(best, v * v / r / kGravity);
            target += 0.25f * engine::Time::kFixedDeltaTime;
        } else {
            held = 0.0f;
            if (std::fabs(error) > 4.0f && t > 20.0f) break;
        }
    }
    out.skidPadG = best;
}

}  // namespace

RoadTestFigures RunRoadTest(int carId, int level) {
    Garage::AddCar(carId);
    Garage::SelectCar(carId);
    for (auto type : {Upgrade::UpgradeType::Engine, Upgrade::UpgradeType::Transmission,
                      Upgrade::UpgradeType::Suspension, Upgrade::UpgradeType::Tires})
        Upgrade::UpgradeController::Buy(type, carId, level);
    RoadTestFigures figures;
    Accelerate(carId, figures);
    Stop(carId, figures);
    SkidPad(carId, figures);
    return figures;
}

}  // namespace Tovr
