#include "TestCar.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::physics {
namespace {

using namespace test;

bool BodyFinite(const World& world, BodyId body) {
    const Pose p = world.GetPose(body);
    return Finite(p.position) && Finite(glm::vec3(p.rotation.x, p.rotation.y, p.rotation.z)) &&
           Finite(world.LinearVelocity(body)) && Finite(world.AngularVelocity(body));
}

// Wheels that are out of play in every way a game can leave them: no
// radius, no mass, no travel, bad inputs, in the air, standing still.
TEST(PhysicsWheelEdges, NoNaNReachesTheBody) {
    World world;
    FlatGround(world);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    world.Wheel(car.wheels[0])->settings.radius = 0;
    world.Wheel(car.wheels[1])->settings.mass = 0;
    world.Wheel(car.wheels[1])->settings.suspensionDistance = 0;
    world.Wheel(car.wheels[2])->motorTorque = std::numeric_limits<float>::quiet_NaN();
    world.Wheel(car.wheels[3])->brakeTorque = std::numeric_limits<float>::infinity();
    world.Wheel(car.wheels[3])->steerAngle = std::numeric_limits<float>::infinity();
    RunFor(world, 2);
    EXPECT_TRUE(BodyFinite(world, car.body));
    EXPECT_FALSE(world.Wheel(car.wheels[0])->IsGrounded());
    for (WheelId w : car.wheels) {
        const WheelCollider& wheel = *world.Wheel(w);
        EXPECT_TRUE(std::isfinite(wheel.Rpm()));
        EXPECT_TRUE(std::isfinite(wheel.LastHit().forwardSlip));
        EXPECT_TRUE(std::isfinite(wheel.LastHit().sidewaysSlip));
        EXPECT_TRUE(Finite(world.WheelPose(w).position));
    }

    // Lifted clear of the ground: no load, nothing grounded, spin winds down.
    world.SetPose(car.body, {{0, 10, 0}, {1, 0, 0, 0}});
    world.SetGravity({0, 0, 0});
    world.Wheel(car.wheels[2])->motorTorque = 0;
    RunFor(world, 1);
    EXPECT_TRUE(BodyFinite(world, car.body));
    for (WheelId w : car.wheels) {
        WheelHit hit;
        EXPECT_FALSE(world.Wheel(w)->GetGroundHit(hit));
        EXPECT_EQ(world.Wheel(w)->LastHit().force, 0.0f);
    }
}

TEST(PhysicsWheelEdges, MotorSpinsTheWheelAndRpmMatchesTheRoad) {
    World world;
    FlatGround(world);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    RunFor(world, 1);
    car.Drive(world, 300);
    RunFor(world, 4);
    const float speed = world.LinearVelocity(car.body).z;
    EXPECT_GT(speed, 3.0f);
    // A front wheel rolls freely: its rim speed is the road speed.
    const float rim = world.Wheel(car.wheels[0])->Rpm() / 60.0f * 2 * 3.14159265f * kWheelRadius;
    EXPECT_NEAR(rim, speed, 0.05f);
    // The wheel pose turns with the spin and follows the steering.
    car.Steer(world, 30);
    const Pose pose = world.WheelPose(car.wheels[0]);
    const glm::vec3 axle = pose.rotation * glm::vec3(1, 0, 0);
    EXPECT_NEAR(axle.z, -std::sin(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(pose.position.y, kWheelRadius, 0.01f);
}

TEST(PhysicsWheelEdges, RemovedWheelsAndDestroyedBodiesLeaveNothingBehind) {
    World world;
    FlatGround(world);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    RunFor(world, 1);
    world.RemoveWheel(car.wheels[0]);
    EXPECT_EQ(world.Wheel(car.wheels[0]), nullptr);
    RunFor(world, 1);
    EXPECT_TRUE(BodyFinite(world, car.body));
    world.DestroyBody(car.body);
    EXPECT_EQ(world.Wheel(car.wheels[1]), nullptr);
    RunFor(world, 0.1f);
    EXPECT_FALSE(world.AddWheel(car.body, {}));
}

TEST(PhysicsWheelEdges, SphereCastWheelsStandLikeRaysAndClimbAKerb) {
    World world;
    FlatGround(world);
    BodyDesc kerb;
    kerb.type = BodyType::Static;
    kerb.pose.position = {0, 0.05f, 10};
    kerb.colliders = {Collider::Box({5, 0.05f, 5})};  // 10 cm high, from z = 5
    world.CreateBody(kerb);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    for (WheelId w : car.wheels)
        world.Wheel(w)->settings.cast = WheelCast::Sphere;
    RunFor(world, 3);
    EXPECT_NEAR(world.GetPose(car.body).position.y, RestHeight(), 0.003f);
    // Creeping forward, the front wheels meet the kerb's edge before their
    // centres are over it: the sweep finds the edge, a ray would not.
    car.Drive(world, 400);
    bool sawEdge = false;
    for (int i = 0; i < 400 && !sawEdge; ++i) {
        world.Step();
        const WheelCollider& front = *world.Wheel(car.wheels[0]);
        sawEdge = front.IsGrounded() && front.LastHit().point.y > 0.01f &&
                  world.WheelPose(car.wheels[0]).position.z < 5.0f;
    }
    EXPECT_TRUE(sawEdge);
    for (int i = 0; i < 400 && world.GetPose(car.body).position.z < 9.0f; ++i)
        world.Step();
    // Up and over: all four wheels on top, 10 cm higher.
    EXPECT_GT(world.GetPose(car.body).position.z, 9.0f);
    EXPECT_NEAR(world.GetPose(car.body).position.y, RestHeight() + 0.1f, 0.03f);
}

TEST(PhysicsWheelEdges, CarStandsOnADynamicBodyAndPressesItDown) {
    World world;
    FlatGround(world);
    BodyDesc crate;
    crate.pose.position = {0, 0.5f, 0};
    crate.mass = 5000;
    crate.colliders = {Collider::Box({4, 0.5f, 4})};
    crate.canSleep = false;
    const BodyId deck = world.CreateBody(crate);
    const TestCar car = MakeCar(world, {{0, 1 + RestHeight(), 0}, {1, 0, 0, 0}});
    car.Brake(world, 3000);
    float contactImpulse = 0.0f;
    world.SetContactListener([&](const ContactEvent& e) {
        if (e.b == deck || e.a == deck) contactImpulse += std::fabs(e.impulse.y);
    });
    RunFor(world, 3);
    contactImpulse = 0.0f;
    RunFor(world, 1);
    EXPECT_NEAR(world.GetPose(car.body).position.y, 1 + RestHeight(), 0.005f);
    EXPECT_NEAR(world.GetPose(deck).position.y, 0.5f, 0.01f);
    // The ground carries the deck and the car: their weight over one second.
    EXPECT_NEAR(contactImpulse, (5000 + kCarMass) * kG, 0.05f * (5000 + kCarMass) * kG);
}

TEST(PhysicsWheelEdges, BrakedCarRidesAMovingPlatform) {
    World world;
    BodyDesc deck;
    deck.type = BodyType::Kinematic;
    deck.pose.position = {0, -0.5f, 0};
    deck.colliders = {Collider::Box({20, 0.5f, 20})};
    const BodyId platform = world.CreateBody(deck);
    const TestCar car = MakeCar(world, {{0, RestHeight(), 0}, {1, 0, 0, 0}});
    car.Brake(world, 3000);
    RunFor(world, 1);
    for (int i = 1; i <= 150; ++i) {
        world.MoveKinematic(platform, {{0.04f * float(i), -0.5f, 0}, {1, 0, 0, 0}});
        world.Step();
    }
    // Its wheels hold it to the deck, which has gone 6 m at 2 m/s.
    EXPECT_NEAR(world.LinearVelocity(car.body).x, 2.0f, 0.05f);
    EXPECT_NEAR(world.GetPose(car.body).position.x, 6.0f, 0.3f);
}

}  // namespace
}  // namespace engine::physics
