/*
 * Builds hinge, fixed and configurable joints on simple bars and checks their limits, springs and
 * break thresholds. A joint is described relative to its link's body, created in the world, and
 * then loaded by a velocity or a force; the result shows after stepping. Breaks reach the test
 * through a listener that runs during the step, by which time the joint's id is already invalid.
 */
#include "TestCar.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using namespace test;

// The box takes half extents, so the bar is 1 m long and its ends lie at y = 0.5 and y = -0.5 in
// its own frame. It may not sleep, so a bar hanging motionless is still simulated.
BodyId Bar(World& world, glm::vec3 at, float mass = 10) {
    BodyDesc desc;
    desc.pose.position = at;
    desc.mass = mass;
    desc.colliders = {Collider::Box({0.1f, 0.5f, 0.1f})};
    desc.canSleep = false;
    return world.CreateBody(desc);
}

TEST(PhysicsJoint, HingeSwingsWithinItsLimitsAndItsSpringPullsBack) {
    World world;
    // A bar hanging from the world by its top end, pushed about the x axis.
    const BodyId bar = Bar(world, {0, 0, 0});
    HingeJointDesc hinge;
    hinge.link.body = bar;
    hinge.link.anchor = {0, 0.5f, 0};
    hinge.axis = {1, 0, 0};
    hinge.useLimits = true;
    hinge.minAngle = -30;
    hinge.maxAngle = 30;
    const JointId joint = world.CreateHinge(hinge);
    world.SetAngularVelocity(bar, {8, 0, 0});
    float most = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        most = std::max(most, std::fabs(world.HingeAngle(joint)));
        // The top end stays on the hinge.
        const Pose p = world.GetPose(bar);
        EXPECT_LT(glm::distance(p.TransformPoint({0, 0.5f, 0}), glm::vec3(0, 0.5f, 0)), 0.02f);
    }
    // The lower bound proves that the bar swung out near its limit, without which the upper one
    // would show nothing; that one leaves 3 degrees of overshoot past 30.
    EXPECT_GT(most, 25.0f);
    EXPECT_LT(most, 33.0f);

    // With gravity on, the bar's weight would pull against the spring with 10 * 9.81 * 0.5 * sin
    // 20°, about 17 N m, and it would settle short of 20 degrees.
    world.SetGravity({0, 0, 0});
    world.SetHingeSpring(joint, 200, 20, 20);
    RunFor(world, 4);
    EXPECT_NEAR(world.HingeAngle(joint), 20.0f, 1.0f);
}

TEST(PhysicsJoint, FixedJointHoldsUntilItsBreakForceAndReportsTheBreak) {
    World world;
    const BodyId bar = Bar(world, {0, 0, 0}, 10);
    FixedJointDesc fixed;
    fixed.link.body = bar;
    fixed.link.anchor = {0, 0.5f, 0};
    fixed.link.breakForce = 500;  // newtons; the bar weighs 98
    // Comes back in the break event, where it can still identify the joint after the id has died.
    fixed.link.user = 7;
    const JointId joint = world.CreateFixed(fixed);
    std::vector<JointBreakEvent> broken;
    world.SetJointBreakListener([&](const JointBreakEvent& e) {
        broken.push_back(e);
        EXPECT_FALSE(world.IsValid(e.joint));
        world.DestroyBody(bar);  // from inside the report
    });
    RunFor(world, 1);
    EXPECT_TRUE(world.IsValid(joint));
    EXPECT_NEAR(world.GetPose(bar).position.y, 0.0f, 0.01f);
    EXPECT_TRUE(broken.empty());
    // With its weight the bar now loads the joint with about 1,098 N, over the 500 it can bear, so
    // a single step must break it.
    world.AddForce(bar, {0, -1000, 0});
    world.Step();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].joint, joint);
    EXPECT_EQ(broken[0].user, 7u);
    EXPECT_GT(broken[0].force, 500.0f);
    EXPECT_FALSE(world.IsValid(joint));
    EXPECT_FALSE(world.IsValid(bar));
}

TEST(PhysicsJoint, BreakTorqueIsTakenAboutTheAnchor) {
    World world;
    world.SetGravity({0, 0, 0});
    const BodyId bar = Bar(world, {0, 0, 0}, 10);
    FixedJointDesc fixed;
    fixed.link.body = bar;
    fixed.link.anchor = {0, 0.5f, 0};
    // The load below lies between the two readings: 400 N m about the anchor breaks the joint,
    // while about the bar's centre the lever is 0.5 m and 200 N m would not.
    fixed.link.breakTorque = 300;  // newton metres
    const JointId joint = world.CreateFixed(fixed);
    int breaks = 0;
    world.SetJointBreakListener([&](const JointBreakEvent&) { ++breaks; });
    // 400 N sideways at the bottom end, 1 m below the anchor: 400 N m.
    world.AddForceAtPosition(bar, {400, 0, 0}, {0, -0.5f, 0});
    world.Step();
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(world.IsValid(joint));
}

TEST(PhysicsJoint, ConfigurableLinkPullsItsHitchInAsTheLimitShrinks) {
    World world;
    world.SetGravity({0, 0, 0});
    const BodyId car = Bar(world, {0, 0, 0}, 1300);
    const BodyId trailer = Bar(world, {0, 0, -1.5f}, 600);
    ConfigurableJointDesc desc;
    desc.link.body = trailer;
    desc.link.connected = car;
    desc.link.anchor = {0, 0, 0.5f};                     // the trailer's hitch
    desc.link.connectedAnchor = glm::vec3(0, 0, -0.5f);  // the car's
    desc.axis = {0, 1, 0};
    desc.xMotion = JointMotion::Limited;
    desc.angularXMotion = JointMotion::Limited;
    desc.lowAngularXLimit = -100;
    desc.highAngularXLimit = 100;
    desc.angularYMotion = JointMotion::Limited;
    desc.angularYLimit = 20;
    desc.angularZMotion = JointMotion::Limited;
    desc.angularZLimit = 13;
    // The hitches start at z = -1.0 and z = -0.5, so the joint begins exactly at its limit, with
    // no slack and no pull.
    desc.linearLimit = 0.5f;
    desc.linearLimitSpring = 1e7f;
    const JointId joint = world.CreateConfigurable(desc);
    ASSERT_TRUE(world.IsValid(joint));
    auto gap = [&] {
        return glm::distance(world.GetPose(trailer).TransformPoint({0, 0, 0.5f}),
                             world.GetPose(car).TransformPoint({0, 0, -0.5f}));
    };
    EXPECT_NEAR(gap(), 0.5f, 1e-4f);
    float limit = 0.5f;
    for (int i = 0; i < 150; ++i) {
        // Shrinks a little per step, first from 0.5 to 0.48 m, so the trailer is drawn in rather
        // than snatched. After 150 steps the limit is 0.5 * 0.96^150, about 1 mm.
        limit *= 0.96f;
        world.SetLinearLimit(joint, limit);
        world.Step();
    }
    EXPECT_LT(gap(), 0.02f);
    // Pulled along, the trailer follows the car.
    world.SetLinearVelocity(car, {0, 0, 5});
    RunFor(world, 1);
    // Compared with each other and not with 5 m/s: the car gives up momentum to bring the trailer
    // along, leaving both near 1300 * 5 / 1900, about 3.4 m/s.
    EXPECT_NEAR(world.LinearVelocity(trailer).z, world.LinearVelocity(car).z, 0.2f);
}

}  // namespace
}  // namespace engine::physics
