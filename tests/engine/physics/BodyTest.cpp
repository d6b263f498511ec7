/*
 * Checks how bodies in a physics World move, rest, collide and keep their identity. Each test
 * builds its own World, describes bodies through BodyDesc, advances in fixed steps and reads the
 * results back by BodyId. Where a velocity or mass property is compared with a hand calculation,
 * gravity is switched off or set to a known value so that nothing else adds to it.
 */
#include "engine/physics/World.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

// Box sizes are half extents, so this slab is 1 m thick and, centred at y = -0.5, has its top at
// exactly y = 0. The resting heights expected in the tests count on that.
BodyId Ground(World& world) {
    BodyDesc ground;
    ground.type = BodyType::Static;
    ground.pose.position = {0, -0.5f, 0};
    ground.colliders = {Collider::Box({50, 0.5f, 50})};
    return world.CreateBody(ground);
}

// Adding 0.5 before the cut to int rounds to the nearest step count; a quotient just below a whole
// number would otherwise lose a step.
void RunFor(World& world, float seconds) {
    for (int i = 0; i < int(seconds / kStepSeconds + 0.5f); ++i)
        world.Step();
}

TEST(PhysicsBody, FallsAndRestsOnTheGroundWithEachShape) {
    struct Case {
        Collider collider;
        float restHeight;  // of the body's origin
    };
    // The resting height is the distance from the origin down to the lowest point. The capsule
    // rests at 0.8, half of 1.6, so its height includes the round ends. The hull has its base at y
    // = 0, which puts its origin on the ground.
    const Case cases[] = {
        {Collider::Box({0.5f, 0.25f, 0.5f}), 0.25f},
        {Collider::Sphere(0.4f), 0.4f},
        {Collider::Capsule(0.3f, 1.6f, 1), 0.8f},
        {Collider::ConvexHull({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0, 0.6f, 0}}),
         0.0f},
    };
    for (const Case& c : cases) {
        World world;
        Ground(world);
        BodyDesc desc;
        desc.pose.position = {0, 3, 0};
        desc.colliders = {c.collider};
        desc.mass = 10;
        const BodyId body = world.CreateBody(desc);
        RunFor(world, 3);
        // The tolerance leaves a little room for the contact to settle above or below the exact
        // height.
        EXPECT_NEAR(world.GetPose(body).position.y, c.restHeight, 0.03f) << int(c.collider.kind);
        EXPECT_LT(glm::length(world.LinearVelocity(body)), 0.05f);
    }
}

// The body's mass is shared among its colliders; two equal boxes get 2 kg each, which puts the
// centre midway between them.
TEST(PhysicsBody, CompoundCentreOfMassAndInertiaFollowTheColliders) {
    World world;
    world.SetGravity({0, 0, 0});
    BodyDesc desc;
    desc.mass = 4;
    desc.colliders = {Collider::Box({0.5f, 0.5f, 0.5f}, {-1, 0, 0}),
                      Collider::Box({0.5f, 0.5f, 0.5f}, {1, 0, 0})};
    const BodyId body = world.CreateBody(desc);
    EXPECT_NEAR(world.CenterOfMass(body).x, 0.0f, 1e-5f);
    // Two unit cubes of 2 kg at +-1 m: about y, 2 * (2/6 + 2 * 1^2) = 4.67.
    EXPECT_NEAR(world.Inertia(body).y, 2 * (2.0f / 6 + 2.0f), 0.01f);
    // Both boxes lie on the x axis, so their offset adds nothing about it: 2 * (2/6) = 0.67.
    EXPECT_NEAR(world.Inertia(body).x, 2 * (2.0f / 6), 0.01f);

    world.SetCenterOfMass(body, {1, 0, 0});
    EXPECT_NEAR(world.WorldCenterOfMass(body).x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.GetPose(body).position.x, 0.0f, 1e-5f);  // the origin stays put
}

TEST(PhysicsBody, ForceAtAPointPushesAndTurns) {
    World world;
    world.SetGravity({0, 0, 0});
    BodyDesc desc;
    desc.mass = 2;
    // Damping would take away part of the spin before it is compared with the exact value.
    desc.angularDamping = 0;
    desc.colliders = {Collider::Sphere(0.5f)};
    const BodyId body = world.CreateBody(desc);
    // An impulse of 2 N s along z at 1 m to the right: 1 m/s, and a turn about -y.
    world.AddForceAtPosition(body, {0, 0, 2}, {1, 0, 0}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(world.LinearVelocity(body).z, 1.0f, 1e-4f);
    const float inertia = world.Inertia(body).y;
    // The turning impulse is the arm crossed with the push: (1, 0, 0) x (0, 0, 2) = (0, -2, 0),
    // divided by the inertia about y.
    EXPECT_NEAR(world.AngularVelocity(body).y, -2.0f / inertia, 1e-3f);
    // The point is taken from the current centre of mass because the step has already moved the
    // body. There the turn adds 2 / inertia to the 1 m/s along z.
    const glm::vec3 rim =
        world.VelocityAtPoint(body, world.WorldCenterOfMass(body) + glm::vec3(1, 0, 0));
    EXPECT_NEAR(rim.z, 1.0f + 2.0f / inertia, 1e-3f);

    // VelocityChange leaves mass out of it: the 2 kg body gains the full 3 m/s.
    world.AddForce(body, {0, 3, 0}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(world.LinearVelocity(body).y, 3.0f, 1e-4f);
}

TEST(PhysicsBody, KinematicBodyPushesADynamicOne) {
    World world;
    Ground(world);
    BodyDesc pusher;
    pusher.type = BodyType::Kinematic;
    pusher.pose.position = {0, 0.5f, -2};
    pusher.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    const BodyId wall = world.CreateBody(pusher);
    BodyDesc box;
    box.pose.position = {0, 0.5f, 0};
    box.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    const BodyId pushed = world.CreateBody(box);
    // The wall advances 0.02 m a step and the last i is 149, so it ends at -2 + 2.98 = 0.98. With
    // two half widths of 0.5 in between, the box should end near 1.98; the limit of 1.7 allows for
    // some slack.
    for (int i = 0; i < 150; ++i) {
        world.MoveKinematic(wall, {{0, 0.5f, -2 + 0.02f * i}, {1, 0, 0, 0}});
        world.Step();
    }
    EXPECT_NEAR(world.GetPose(wall).position.z, 0.98f, 1e-4f);
    EXPECT_GT(world.GetPose(pushed).position.z, 1.7f);
}

TEST(PhysicsBody, SleepsWhenStillAndWakesWhenPushed) {
    World world;
    Ground(world);
    BodyDesc desc;
    desc.pose.position = {0, 0.5f, 0};
    desc.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    const BodyId body = world.CreateBody(desc);
    RunFor(world, 4);
    EXPECT_TRUE(world.IsSleeping(body));
    world.AddForce(body, {0, 0, 1}, ForceMode::VelocityChange);
    // Checked before any Step: the push itself must wake the body.
    EXPECT_FALSE(world.IsSleeping(body));
    world.Step();
    EXPECT_GT(world.LinearVelocity(body).z, 0.5f);
}

TEST(PhysicsBody, DestroyedIdsReadAsInvalidAndAreNotReused) {
    World world;
    BodyDesc desc;
    desc.colliders = {Collider::Sphere(1)};
    const BodyId first = world.CreateBody(desc);
    world.DestroyBody(first);
    EXPECT_FALSE(world.IsValid(first));
    const BodyId second = world.CreateBody(desc);
    // The slot is used again, so an index alone does not identify a body. The old id must stay
    // invalid although its index is taken once more; only the whole id tells the two apart.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
}

}  // namespace
}  // namespace engine::physics

namespace engine::physics {
namespace {

// SetColliders must change the body in place. Its id, pose, velocity, joint and wheel all have to
// survive, while the mass properties follow the new shapes.
TEST(PhysicsBody, NewCollidersKeepTheBodyItsJointAndItsWheels) {
    World world;
    BodyDesc ground;
    ground.type = BodyType::Static;
    ground.pose.position = {0, -0.5f, 0};
    ground.colliders = {Collider::Box({50, 0.5f, 50})};
    world.CreateBody(ground);
    BodyDesc desc;
    desc.pose.position = {0, 2, 0};
    desc.mass = 100;
    desc.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    const BodyId body = world.CreateBody(desc);
    // No connected body is given, so the hinge holds to a fixed point in the world.
    HingeJointDesc hinge;
    hinge.link.body = body;
    hinge.link.anchor = {0, 0, 0};
    hinge.axis = {1, 0, 0};
    const JointId joint = world.CreateHinge(hinge);
    const WheelId wheel = world.AddWheel(body, {});
    world.SetLinearVelocity(body, {1, 0, 0});

    const Collider two[] = {Collider::Box({0.5f, 0.5f, 0.5f}, {-1, 0, 0}),
                            Collider::Sphere(0.5f, {1, 0, 0})};
    world.SetColliders(body, two);
    EXPECT_EQ(world.ColliderCount(body), 2);
    EXPECT_NEAR(world.GetPose(body).position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(world.LinearVelocity(body).x, 1.0f, 1e-5f);
    // By volume the box has 1 and the sphere about 0.52, so the centre lies near (-1 + 0.52) /
    // 1.52 = -0.31.
    EXPECT_LT(world.CenterOfMass(body).x, 0.0f);  // the box outweighs the sphere
    EXPECT_TRUE(world.IsValid(joint));
    EXPECT_NE(world.Wheel(wheel), nullptr);
    // The hinge still holds the body's origin where it was.
    for (int i = 0; i < 50; ++i)
        world.Step();
    EXPECT_LT(glm::distance(world.GetPose(body).position, glm::vec3(0, 2, 0)), 0.02f);
    // The sphere is centred on the hinge's x axis, so swinging about it does not carry the sphere
    // out from under this ray. Collider 1 is its place in the array passed above.
    const auto hit = world.Raycast({1, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, body);
    EXPECT_EQ(hit->collider, 1);
}

TEST(PhysicsBody, TheLayerMatrixDecidesWhatCollides) {
    World world;
    world.Layers().SetName(3, "Ghost");
    world.Layers().SetName(4, "Hidden");
    world.Layers().SetCollides(3, 0, false);
    BodyDesc ground;
    ground.type = BodyType::Static;
    ground.pose.position = {0, -0.5f, 0};
    ground.colliders = {Collider::Box({50, 0.5f, 50})};
    world.CreateBody(ground);
    BodyDesc desc;
    desc.pose.position = {0, 0.5f, 0};
    desc.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    // Keeps the box simulated throughout, so that a layer change shows in its motion and does not
    // depend on waking it.
    desc.canSleep = false;
    const BodyId box = world.CreateBody(desc);
    for (int i = 0; i < 25; ++i)
        world.Step();
    // A layer with the same row only hides it from casts; it still stands.
    world.SetLayer(box, world.Layers().IndexOf("Hidden"));
    for (int i = 0; i < 25; ++i)
        world.Step();
    EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.01f);
    world.SetLayer(box, world.Layers().IndexOf("Ghost"));
    for (int i = 0; i < 25; ++i)
        world.Step();
    // The ground no longer holds it: the same body that stood at 0.5 has dropped below the
    // surface.
    EXPECT_LT(world.GetPose(box).position.y, 0.0f);
}

TEST(PhysicsBody, BodiesWithoutGravityFloat) {
    World world;
    BodyDesc desc;
    desc.colliders = {Collider::Sphere(0.5f)};
    desc.useGravity = false;
    const BodyId floating = world.CreateBody(desc);
    desc.useGravity = true;
    // Moves the second sphere out of reach, so the two cannot touch and disturb each other.
    desc.pose.position.x = 5;
    const BodyId falling = world.CreateBody(desc);
    world.SetGravity({0, -20, 0});
    for (int i = 0; i < 10; ++i)
        world.Step();
    // An exact comparison is right here, as nothing acts on this body.
    EXPECT_EQ(world.GetPose(floating).position.y, 0.0f);
    // Ten steps of 0.02 s at -20 m/s2 give -4 m/s.
    EXPECT_NEAR(world.LinearVelocity(falling).y, -4.0f, 1e-3f);
    // The flag also has to work on a body that already exists, from the next step on.
    world.SetUseGravity(floating, true);
    world.Step();
    EXPECT_LT(world.LinearVelocity(floating).y, 0.0f);
}

}  // namespace
}  // namespace engine::physics
