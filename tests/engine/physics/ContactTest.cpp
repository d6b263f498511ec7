/*
 * Checks what a World tells its contact and trigger listeners: the phases, the order, the values,
 * and what may be done from inside a report. Most tests place unit boxes, attach a Log through
 * Listen, step the world and then read the Log. The later ones set listeners of their own, to
 * destroy bodies in mid-report or to write a trace that two runs can be compared by.
 */
#include "TestCar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::physics {
namespace {

using namespace test;

BodyId Box(World& world, glm::vec3 at, BodyType type = BodyType::Dynamic, bool trigger = false) {
    BodyDesc desc;
    desc.type = type;
    desc.pose.position = at;
    desc.colliders = {Collider::Box({0.5f, 0.5f, 0.5f})};
    desc.trigger = trigger;
    desc.user = uint64_t(at.y * 10);
    return world.CreateBody(desc);
}

struct Log {
    std::vector<ContactEvent> contacts;
    std::vector<TriggerEvent> triggers;
    std::vector<ContactPoint> firstPoints;
    int Count(ContactPhase phase) const {
        int n = 0;
        // Adds the comparison itself, which counts as 1 or 0.
        for (const ContactEvent& e : contacts)
            n += e.phase == phase;
        return n;
    }
};

// The listeners keep a reference to the log, so it has to stay alive for as long as the world is
// stepped with them.
void Listen(World& world, Log& log) {
    world.SetContactListener([&](const ContactEvent& e) {
        // Only the very first Enter has its points copied. Events in the log are stored with their
        // points blanked, so tests must read points from firstPoints.
        if (e.phase == ContactPhase::Enter && log.firstPoints.empty())
            log.firstPoints.assign(e.points.begin(), e.points.end());
        log.contacts.push_back(e);
        log.contacts.back().points = {};
    });
    world.SetTriggerListener([&](const TriggerEvent& e) { log.triggers.push_back(e); });
}

TEST(PhysicsContact, LandingEntersStaysAndLiftingExits) {
    World world;
    const BodyId ground = FlatGround(world);
    const BodyId box = Box(world, {0, 2.5f, 0});
    Log log;
    Listen(world, log);
    // The centre falls from 2.5 to 0.5, which is 2 m, and the rest of the time is left for Stay
    // reports.
    RunFor(world, 1.5f);
    // Fatal, because contacts[0] is read next.
    ASSERT_EQ(log.Count(ContactPhase::Enter), 1);
    const ContactEvent& enter = log.contacts[0];
    EXPECT_EQ(enter.a, ground);  // the lower index comes first
    EXPECT_EQ(enter.b, box);
    EXPECT_EQ(enter.userB, 25u);
    // About the speed of a 2 m fall, and pushing the box (b) up: a gets the impulse down.
    EXPECT_NEAR(enter.relativeVelocity.y, std::sqrt(2 * kG * 2.0f), 0.3f);
    EXPECT_LT(enter.impulse.y, 0.0f);
    ASSERT_FALSE(log.firstPoints.empty());
    EXPECT_NEAR(log.firstPoints[0].normal.y, -1.0f, 1e-3f);  // from b towards a
    EXPECT_NEAR(log.firstPoints[0].point.y, 0.0f, 0.05f);
    // 1.5 s is 75 steps of 0.02 s. Once the fall is over, the resting box must go on being
    // reported step after step.
    EXPECT_GT(log.Count(ContactPhase::Stay), 30);
    EXPECT_EQ(log.Count(ContactPhase::Exit), 0);

    // Moves the box away at once, so the next step finds the pair apart and has to report the
    // Exit.
    world.SetPose(box, {{0, 5, 0}, {1, 0, 0, 0}});
    world.Step();
    EXPECT_EQ(log.Count(ContactPhase::Exit), 1);
    EXPECT_EQ(log.contacts.back().phase, ContactPhase::Exit);
}

TEST(PhysicsContact, TriggerReportsAPassingBodyAndPushesNothing) {
    World world;
    // The zone covers y = 4.5 to 5.5 and there is no ground below, so the box falls through and
    // out again.
    const BodyId zone = Box(world, {0, 5, 0}, BodyType::Static, true);
    const BodyId box = Box(world, {0, 8, 0});
    Log log;
    Listen(world, log);
    RunFor(world, 2);
    // One Enter, at least one Stay and one Exit.
    ASSERT_GE(log.triggers.size(), 3u);
    EXPECT_EQ(log.triggers.front().phase, ContactPhase::Enter);
    EXPECT_EQ(log.triggers.back().phase, ContactPhase::Exit);
    EXPECT_EQ(log.triggers.front().a, zone);
    EXPECT_EQ(log.triggers.front().b, box);
    EXPECT_TRUE(log.contacts.empty());
    EXPECT_LT(world.GetPose(box).position.y, 0.0f);  // fell straight through
}

TEST(PhysicsContact, KinematicTriggerMeetsStaticSolidsAndOtherTriggers) {
    World world;
    world.SetGravity({0, 0, 0});
    const BodyId wall = Box(world, {0, 0, 5}, BodyType::Static);
    const BodyId zone = Box(world, {0, 0, 10}, BodyType::Static, true);
    const BodyId carried = Box(world, {0, 0, 15}, BodyType::Kinematic, true);
    const BodyId mover = Box(world, {0, 0, 0}, BodyType::Kinematic, true);
    const BodyId solid = Box(world, {3, 0, 0}, BodyType::Kinematic);
    Log log;
    Listen(world, log);
    for (int i = 1; i <= 100; ++i) {
        // 0.2 m a step for 100 steps takes the mover from z = 0 to 20, past 5, 10 and 15 in turn.
        // That fixes the order of the Enter events.
        world.MoveKinematic(mover, {{0, 0, 0.2f * float(i)}, {1, 0, 0, 0}});
        world.MoveKinematic(solid, {{3, 0, 0.2f * float(i)}, {1, 0, 0, 0}});
        world.Step();
    }
    std::vector<BodyId> entered;
    // Takes whichever side of the pair is not the mover, as the lower index decides which body is
    // a.
    for (const TriggerEvent& e : log.triggers)
        if (e.phase == ContactPhase::Enter) entered.push_back(e.a == mover ? e.b : e.a);
    EXPECT_EQ(entered, (std::vector<BodyId>{wall, zone, carried}));
    EXPECT_TRUE(log.contacts.empty());  // two solids that are not dynamic never touch
    (void)solid;
}

// A trigger standing on its own in the ground (a checkpoint) never works
// through the ground's triangles, yet still sees what drives into it.
TEST(PhysicsContact, AFreeTriggerSkipsStaticBodiesButSeesMovingOnes) {
    World world;
    world.SetGravity({0, 0, 0});
    const BodyId ground = Box(world, {0, 0, 0}, BodyType::Static);
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.trigger = true;
    // The ground box lies wholly inside this zone, so only this flag keeps the pair from being
    // reported.
    desc.meetsStatic = false;
    desc.colliders = {Collider::Box({2.0f, 2.0f, 2.0f})};
    const BodyId zone = world.CreateBody(desc);
    const BodyId car = Box(world, {0, 0, -6});
    // The car's front starts at z = -5.5 and the zone begins at -2. At 5 m/s those 3.5 m take
    // about 0.7 s of the 3 s run.
    world.SetLinearVelocity(car, {0, 0, 5});
    Log log;
    Listen(world, log);
    for (int i = 0; i < 150; ++i)
        world.Step();
    std::vector<BodyId> entered;
    for (const TriggerEvent& e : log.triggers)
        if (e.phase == ContactPhase::Enter) entered.push_back(e.a == zone ? e.b : e.a);
    EXPECT_EQ(entered, (std::vector<BodyId>{car}));
    (void)ground;
}

TEST(PhysicsContact, ReportsComeInTheOrderOfTheBodies) {
    World world;
    FlatGround(world);
    // Three columns only 0.4 m apart with boxes 1 m wide: they land on one another and give many
    // pairs at once. The 1.2 m height steps keep them from overlapping at the start.
    for (int i = 0; i < 6; ++i)
        Box(world, {float(i % 3) * 0.4f, 1.0f + 1.2f * float(i), 0});
    std::vector<std::pair<uint32_t, uint32_t>> order;
    world.SetContactListener([&](const ContactEvent& e) {
        EXPECT_LT(e.a.index, e.b.index);
        order.push_back({e.a.index, e.b.index});
    });
    for (int step = 0; step < 200; ++step) {
        // The order holds within a single step, so each step starts a new list. Pairs compare by
        // a's index first, then by b's.
        order.clear();
        world.Step();
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    }
}

// Each way of dying inside a report: the body's own contact, its own
// trigger, the other body, and a body held by a joint.
TEST(PhysicsContact, DestroyingBodiesInsideReportsIsSafe) {
    World world;
    const BodyId ground = FlatGround(world);
    const BodyId zone = Box(world, {5, 3, 0}, BodyType::Static, true);
    const BodyId lander = Box(world, {0, 1.0f, 0});
    const BodyId faller = Box(world, {5, 5, 0});
    const BodyId victim = Box(world, {-3, 0.6f, 0});
    const BodyId held = Box(world, {-3, 1.7f, 0});
    FixedJointDesc joint;
    joint.link.body = held;
    joint.link.connected = victim;
    const JointId link = world.CreateFixed(joint);
    int contacts = 0;
    world.SetContactListener([&](const ContactEvent& e) {
        ++contacts;
        // Once a callback has destroyed a body, no later report may name it, even one from the
        // same step.
        EXPECT_TRUE(world.IsValid(e.a) && world.IsValid(e.b));
        // The ground was created first and has the lower index, so the falling box arrives as b.
        if (e.b == lander) {
            world.DestroyBody(lander);
            EXPECT_FALSE(world.IsValid(lander));
            world.DestroyBody(lander);  // twice is harmless
        }
        if (e.a == ground && e.b == victim) world.DestroyBody(victim);
    });
    world.SetTriggerListener([&](const TriggerEvent& e) {
        // Both sides of the reported pair go in the same callback.
        if (e.b == faller) world.DestroyBody(faller), world.DestroyBody(zone);
    });
    RunFor(world, 2);
    EXPECT_GT(contacts, 0);
    EXPECT_FALSE(world.IsValid(lander));
    EXPECT_FALSE(world.IsValid(faller));
    EXPECT_FALSE(world.IsValid(zone));
    EXPECT_FALSE(world.IsValid(victim));
    // A joint does not outlive a body it links: destroying victim ends it, while held lives on
    // without it.
    EXPECT_FALSE(world.IsValid(link));
    EXPECT_TRUE(world.IsValid(held));
    // The world goes on, and new bodies take the freed places.
    const BodyId fresh = Box(world, {0, 0.5f, 0});
    RunFor(world, 0.5f);
    EXPECT_TRUE(world.IsValid(fresh));
}

// Many bodies, a car and a joint, twice over: every pose and every report
// must match to the bit.
std::string RunScene() {
    World world;
    FlatGround(world);
    // Contact reports are added in the order they arrive, the final poses at the end, so a change
    // in either makes the traces differ.
    std::string trace;
    world.SetContactListener([&](const ContactEvent& e) {
        trace += std::to_string(int(e.phase)) + ":" + std::to_string(e.a.index) + "-" +
                 std::to_string(e.b.index) + ";";
    });
    // Six rows of five boxes, with gaps of 0.3 m sideways and 0.1 m upwards, so they start apart
    // and then settle into stacks.
    for (int i = 0; i < 30; ++i)
        Box(world, {float(i % 5) * 1.3f - 3, 0.6f + float(i / 5) * 1.1f, 8});
    const TestCar car = MakeCar(world, {{0, RestHeight(), -10}, {1, 0, 0, 0}});
    car.Drive(world, 900);
    for (int step = 0; step < 300; ++step) {
        // The steering depends on the step number alone, which gives both runs the same input.
        car.Steer(world, 8.0f * std::sin(float(step) * 0.05f));
        world.Step();
    }
    for (uint32_t i = 0; i < 32; ++i) {
        // Rebuilds ids from the index, with 1 in the second field. Nothing in this scene is
        // destroyed, so no slot is used twice; indices without a body are skipped.
        const BodyId id{i, 1};
        if (!world.IsValid(id)) continue;
        const Pose p = world.GetPose(id);
        char line[160];
        // %a writes the exact value in hexadecimal, where a rounded decimal could hide a
        // difference in the last bit. A float takes at most 16 characters this way, so seven with
        // their separators come to 119 and fit in the line.
        std::snprintf(line, sizeof line, "%a %a %a %a %a %a %a\n", p.position.x, p.position.y,
                      p.position.z, p.rotation.w, p.rotation.x, p.rotation.y, p.rotation.z);
        trace += line;
    }
    return trace;
}

TEST(PhysicsContact, SameInputsGiveTheSameRun) {
    const std::string first = RunScene();
    EXPECT_EQ(first, RunScene());
    // Two empty traces would match as well, so the trace must also have real content.
    EXPECT_GT(first.size(), 1000u);
}

}  // namespace
}  // namespace engine::physics
