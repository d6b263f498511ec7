/*
 * Checks the wheels' suspension and tyre friction against figures worked out by hand. The car is
 * settled on its springs first, then braked or steered, and what the body does is compared with
 * RestHeight() or with the values of the friction curves. Flat runs start from RollingCar(), which
 * hands over a car whose wheels already turn at road speed.
 */
#include "TestCar.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace engine::physics {
namespace {

using namespace test;

Pose At(glm::vec3 position, float yawDegrees = 0.0f) {
    return {position, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0))};
}

TEST(PhysicsWheel, SettlesAtTheHeightItsSpringsPredict) {
    World world;
    const BodyId ground = FlatGround(world);
    // Starts with the wheels off the ground: the mounts are at 0.7 m and a wheel reaches 0.3 +
    // 0.34 m below them, leaving a 6 cm drop.
    const TestCar car = MakeCar(world, At({0, 0.8f, 0}));
    RunFor(world, 4);
    EXPECT_NEAR(world.GetPose(car.body).position.y, RestHeight(), 0.002f);
    for (WheelId w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(world.Wheel(w)->GetGroundHit(hit));
        // The centre of mass is midway between the axles, so the wheels share the weight equally,
        // about 3,188 N apiece.
        EXPECT_NEAR(hit.force, kCarMass * kG / 4, 5.0f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        EXPECT_EQ(hit.collider, ground);
        EXPECT_NEAR(world.Wheel(w)->SuspensionExtension(),
                    RestHeight() + kMountHeight - kWheelRadius, 0.002f);
    }
}

TEST(PhysicsWheel, BrakedOnASlopeItStaysPut) {
    World world;
    BodyDesc slope;
    slope.type = BodyType::Static;
    const glm::quat tilt =
        glm::angleAxis(glm::radians(-15.0f), glm::vec3(1, 0, 0));  // rises along +z
    slope.pose.rotation = tilt;
    // Turning the offset with the box keeps its top face passing through the world origin.
    slope.pose.position = tilt * glm::vec3(0, -1, 0);
    slope.colliders = {Collider::Box({50, 1, 200})};
    world.CreateBody(slope);
    for (float yaw : {0.0f, 180.0f, 90.0f}) {  // facing up, down and across the slope
        // The car is set out in the slope's frame and then tilted with it, so the yaw turns it
        // about the surface normal. The yaw also picks the spot: 0, 180 and 90 degrees give x = 0,
        // 6 and 3.
        const TestCar car =
            MakeCar(world, {tilt * glm::vec3(yaw / 30.0f, RestHeight() + 0.05f, 0),
                            tilt * glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0))});
        car.Brake(world, 2000);
        RunFor(world, 3);
        const glm::vec3 start = world.GetPose(car.body).position;
        RunFor(world, 60);
        EXPECT_LT(glm::distance(world.GetPose(car.body).position, start), 0.01f) << "yaw " << yaw;
        // The car must be held by its wheels and not by having been put to sleep.
        EXPECT_FALSE(world.IsSleeping(car.body));
        world.DestroyBody(car.body);
    }
}

}  // namespace
}  // namespace engine::physics

namespace engine::physics {
namespace {

using namespace test;

// Rolls the car up to speed along +z with the wheels turning, then hands over.
TestCar RollingCar(World& world, float speed, bool continuous = false) {
    // The speed is set twice because the wheels are still at first: spinning them up costs the
    // body some speed and pitches it. The second setting restores the speed with the wheels
    // already rolling. Needs flat ground at y = 0.
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}}, continuous);
    RunFor(world, 1);
    world.SetLinearVelocity(car.body, {0, 0, speed});
    RunFor(world, 1);
    world.SetLinearVelocity(car.body, {0, 0, speed});
    return car;
}

TEST(PhysicsWheel, LockedWheelsStopWithinTheDistanceTheCurveGives) {
    World world;
    FlatGround(world, 2000);
    const float speed = 25.0f;
    const TestCar car = RollingCar(world, speed);
    const glm::vec3 start = world.GetPose(car.body).position;
    car.Brake(world, 20000);  // locks them: the slip ratio is -1, past the asymptote
    int steps = 0;
    float slip = 0.0f;
    while (car.Speed(world) > 0.05f && steps < 2000) {
        world.Step();
        // Slip is sampled one second in, while the car is still moving; near standstill the ratio
        // says little.
        if (++steps == 50) slip = world.Wheel(car.wheels[0])->LastHit().forwardSlip;
    }
    const float mu = FrictionCurve::Forward().asymptoteValue;
    // Stopping distance under constant friction, v² / 2µg. The mass cancels; a µ of 0.5, for
    // example, would give 625 / 9.81, about 64 m.
    const float predicted = speed * speed / (2 * mu * kG);
    const float distance = glm::distance(world.GetPose(car.body).position, start);
    EXPECT_NEAR(distance, predicted, 0.1f * predicted);
    EXPECT_NEAR(slip, -1.0f, 0.05f);
    EXPECT_NEAR(world.Wheel(car.wheels[0])->Rpm(), 0.0f, 5.0f);
}

TEST(PhysicsWheel, CorneringLimitIsTheSidewaysExtremum) {
    World world;
    FlatGround(world, 2000);
    const float speed = 20.0f;
    const TestCar car = RollingCar(world, speed);
    // Hold the speed with the rear wheels and wind the steering in slowly;
    // the lateral acceleration climbs to the tyres' peak grip and no further.
    float most = 0.0f;
    glm::vec3 before = world.LinearVelocity(car.body);
    glm::vec3 lateralSum(0.0f);
    const int window = 25;
    for (int i = 0; i < 600; ++i) {
        car.Steer(world, 10.0f * float(i) / 600.0f);
        // Torque follows the speed error, 200 N m per rear wheel for 0.1 m/s lost, and turns
        // negative when the car is too fast.
        car.Drive(world, 2000.0f * (speed - car.Speed(world)));
        world.Step();
        const glm::vec3 after = world.LinearVelocity(car.body);
        const glm::vec3 heading = glm::normalize(after);
        const glm::vec3 accel = (after - before) / kStepSeconds;
        // Taking out the part along the direction of travel leaves the cornering acceleration,
        // free of what the drive adds or the tyres' drag takes away.
        lateralSum += accel - heading * glm::dot(accel, heading);
        before = after;
        // Averaging vectors over half a second evens out jitter that would otherwise inflate the
        // maximum. The 600 steps make 24 full windows, with nothing left over.
        if ((i + 1) % window == 0) {
            most = std::max(most, glm::length(lateralSum) / float(window));
            lateralSum = glm::vec3(0.0f);
        }
    }
    const float predicted = FrictionCurve::Sideways().extremumValue * kG;
    EXPECT_NEAR(most, predicted, 0.1f * predicted);
}

}  // namespace
}  // namespace engine::physics
