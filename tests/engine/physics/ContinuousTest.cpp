/*
 * Sends a car and a ball at a wall 0.2 m thick, fast enough that one step carries them further
 * than the wall is deep. Bodies marked continuous must end on the near side, and the same ball
 * without the flag serves as the control. Gravity is off for the ball, so it flies level at the
 * wall.
 */
#include "TestCar.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using namespace test;

BodyId ThinWall(World& world, float z) {
    BodyDesc wall;
    wall.type = BodyType::Static;
    wall.pose.position = {0, 1, z};
    wall.colliders = {Collider::Box({10, 2, 0.1f})};
    return world.CreateBody(wall);
}

TEST(PhysicsContinuous, CarAt300KmhDoesNotPassThroughAWall) {
    World world;
    FlatGround(world);
    const float wallZ = 60.0f;
    ThinWall(world, wallZ);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}}, true);
    RunFor(world, 0.5f);
    world.SetLinearVelocity(car.body, {0, 0, 300.0f / 3.6f});
    RunFor(world, 2);
    EXPECT_LT(world.GetPose(car.body).position.z, wallZ);
    // Position alone would also pass for a car flung back at speed; it arrives at up to 83 m/s, so
    // the wall must have taken most of that.
    EXPECT_LT(car.Speed(world), 20.0f);
}

TEST(PhysicsContinuous, FastBallStopsAtAThinWallAndTheImpactIsReported) {
    {
        // Without the sweep it goes through: the sweep is what holds it.
        World world;
        world.SetGravity({0, 0, 0});
        ThinWall(world, 30);
        BodyDesc ball;
        ball.colliders = {Collider::Sphere(0.2f)};
        ball.pose.position = {0, 1, 0};
        // About 8 m per 0.02 s step: the ball goes from z = 24 to z = 32 and is never found
        // touching the wall at 30.
        ball.linearVelocity = {0, 0, 400};
        const BodyId body = world.CreateBody(ball);
        RunFor(world, 1);
        EXPECT_GT(world.GetPose(body).position.z, 30.0f);
    }
    World world;
    world.SetGravity({0, 0, 0});
    const BodyId wall = ThinWall(world, 30);
    BodyDesc ball;
    ball.colliders = {Collider::Sphere(0.2f)};
    ball.pose.position = {0, 1, 0};
    ball.linearVelocity = {0, 0, 400};
    ball.continuous = true;
    const BodyId body = world.CreateBody(ball);
    float impact = 0.0f;
    world.SetContactListener([&](const ContactEvent& e) {
        // The wall may be either body of the pair, so both orders are checked.
        if (e.phase == ContactPhase::Enter && e.b == wall) impact = glm::length(e.relativeVelocity);
        if (e.phase == ContactPhase::Enter && e.a == wall) impact = glm::length(e.relativeVelocity);
    });
    RunFor(world, 1);
    EXPECT_LT(world.GetPose(body).position.z, 30.0f);
    EXPECT_NEAR(impact, 400.0f, 1.0f);
}

}  // namespace
}  // namespace engine::physics
