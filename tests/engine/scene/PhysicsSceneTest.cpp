/*
 * Runs a real World and PhysicsSystem step by step and checks how bodies, triggers, wheels, layers
 * and mesh colliders behave through the scene components. The fixture lays a ground box with its
 * top at y = 0, and tests add objects and then call Step, which plays whole frames of one physics
 * step each. Changes made to components or transforms between steps are checked after further
 * steps, since the physics world has to pick them up first. Listener records the collision and
 * trigger hooks and can destroy its object from within them.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Collision.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"

namespace {

// Counts hooks, and can destroy its own object from inside one.
class Listener : public engine::Component {
public:
    int collisions = 0, triggers = 0, exits = 0;
    bool destroyOnHit = false;
    float lastImpulse = 0;
    // The count and the impulse are stored before Destroy is called, so the hook reads nothing of
    // its own after that.
    void OnCollisionEnter(const engine::Collision& c) override {
        ++collisions;
        lastImpulse = glm::length(c.impulse);
        if (destroyOnHit) GetWorld().Destroy(&GetObject());
    }
    void OnTriggerEnter(engine::Collider&) override {
        ++triggers;
        if (destroyOnHit) GetWorld().Destroy(&GetObject());
    }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

class PhysicsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::World::SetCurrent(&world);
        system = std::make_unique<engine::PhysicsSystem>(world);
        engine::Object* ground = world.CreateObject("Ground");
        ground->AddComponent<engine::BoxCollider>()->Size = {200, 1, 200};
        // The box is 1 high, so its centre at -0.5 puts the top face at y = 0, and heights in the
        // tests count from there.
        ground->transform.localPosition = {0, -0.5f, 0};
        ground->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        ground->GetComponent<engine::BoxCollider>()->SetEnabled(true);  // rebuilt at its size
    }
    // The objects go first, while the physics system that their colliders and bodies belong to
    // still exists.
    void TearDown() override {
        for (engine::Object* root : world.RootObjects())
            world.DestroyImmediate(root);
        system.reset();
        engine::ResetStatics();
    }
    // Each pass is one frame with exactly one fixed step. The clock moves by hand before the step,
    // and AfterPhysics runs before Update, so that scripts see the results of this step.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            engine::Time::frameCount++;
            engine::Time::time += engine::Time::kFixedDeltaTime;
            world.FixedStep();
            system->AfterPhysics();
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }
    engine::Object* Box(const char* name, glm::vec3 position, float mass = 10) {
        engine::Object* box = world.CreateObject(name);
        // The position is set before the components are added, so that the body starts there.
        box->transform.localPosition = position;
        box->AddComponent<engine::BoxCollider>();
        box->AddComponent<engine::Rigidbody>()->SetMass(mass);
        return box;
    }
    // A 1,300 kg box on four wheels, settled on the ground.
    engine::Rigidbody* Car() {
        engine::Object* car = world.CreateObject("Car");
        car->transform.localPosition = {0, 1.0f, 0};
        auto* collider = car->AddComponent<engine::BoxCollider>();
        collider->Size = {1.8f, 0.5f, 4.2f};
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->Mass = 1300;
        // The wheels are children of the car at x ±0.8 and z ±1.4, within the half extents 0.9 and
        // 2.1 of the box. They are added after the Rigidbody, which is why it has to be switched
        // off and on below.
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.4f, 1.4f}) {
                engine::Object* w = world.CreateObject("Wheel", car);
                w->transform.localPosition = {x, 0.0f, z};
                auto* wheel = w->AddComponent<engine::WheelCollider>();
                wheel->Radius = 0.33f;
                wheel->SuspensionDistance = 0.3f;
            }
        body->SetEnabled(false);
        body->SetEnabled(true);  // rebuilt with its mass and wheels
        // The car starts above its resting height, and these steps let the springs settle before a
        // test measures anything.
        Step(250);
        return body;
    }
    // Declared before system, which is built on it, so that it is destroyed after it.
    engine::World world;
    std::unique_ptr<engine::PhysicsSystem> system;
};

TEST_F(PhysicsSceneTest, BodiesFallLandAndReportTheImpact) {
    engine::Object* box = Box("Box", {0, 3, 0});
    auto* listener = box->AddComponent<Listener>();
    Step(100);
    // The box has edges of 1, so at rest on the ground its centre is at 0.5 and its top, which the
    // ray below hits, at 1.0.
    EXPECT_NEAR(box->transform.Position().y, 0.5f, 0.05f);
    EXPECT_GE(listener->collisions, 1);
    EXPECT_GT(listener->lastImpulse, 0.0f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.rigidbody, box->GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(hit.point.y, 1.0f, 0.02f);
}

TEST_F(PhysicsSceneTest, MovingAnObjectTeleportsItsBody) {
    engine::Object* box = Box("Box", {0, 0.5f, 0});
    Step(10);
    // Only the transform is written here. Both it and the body are checked later, as a body left
    // at x = 0 would pull the object back on a following step.
    box->transform.SetPosition({30, 0.5f, 0});
    Step(10);
    EXPECT_NEAR(box->transform.Position().x, 30, 0.05f);
    EXPECT_NEAR(box->GetComponent<engine::Rigidbody>()->Position().x, 30, 0.05f);
}

TEST_F(PhysicsSceneTest, DestroyingFromInsideCollisionAndTriggerHooksIsClean) {
    engine::Object* gate = world.CreateObject("Gate");
    // With a size of 2 the gate fills x from 4 to 6. The runner's front face starts at -2.5, so at
    // 14 units a second it needs under half a second to arrive. The falling box at z = 6 is out of
    // its way.
    gate->transform.localPosition = {5, 1, 0};
    gate->AddComponent<engine::BoxCollider>()->IsTrigger = true;
    gate->GetComponent<engine::BoxCollider>()->Size = {2, 2, 2};
    auto* gateListener = gate->AddComponent<Listener>();
    gateListener->destroyOnHit = true;

    engine::Object* falling = Box("Falling", {0, 2, 6});
    falling->AddComponent<Listener>()->destroyOnHit = true;
    // A handle can be tested after its object is gone, when the raw pointer would dangle.
    engine::Handle<engine::Object> fallingHandle(falling);

    engine::Object* runner = Box("Runner", {-3, 0.55f, 0});
    Step(5);
    runner->GetComponent<engine::Rigidbody>()->SetVelocity({14, 0, 0});
    engine::Handle<engine::Object> gateHandle(gate);
    Step(120);
    EXPECT_FALSE(fallingHandle) << "destroyed from its own collision hook";
    EXPECT_FALSE(gateHandle) << "destroyed from its own trigger hook";
}

TEST_F(PhysicsSceneTest, WheelsHoldABodyAtItsSpringHeight) {
    engine::Rigidbody* body = Car();
    engine::Object* car = &body->GetObject();
    int grounded = 0;
    for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>())
        grounded += wheel->IsGrounded();
    EXPECT_EQ(grounded, 4);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    float y = car->transform.Position().y;
    // The wheels are mounted at the height of the body's centre. With a radius of 0.33 and up to
    // 0.3 of spring travel below the mount, that centre rests between 0.33 and 0.63, which these
    // bounds enclose.
    EXPECT_GT(y, 0.3f);
    EXPECT_LT(y, 0.7f);
}

TEST_F(PhysicsSceneTest, BodiesWithoutGravityFloatUntilItIsTurnedBackOn) {
    engine::Object* box = Box("Box", {0, 5, 0});
    auto* body = box->GetComponent<engine::Rigidbody>();
    body->UseGravity = false;
    Step(50);
    EXPECT_NEAR(box->transform.Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-4f);
    // The body has been still for fifty steps by now, so the flag must also set a resting body
    // moving.
    body->UseGravity = true;
    Step(10);
    EXPECT_LT(body->Velocity().y, -1.0f);
}

// Game code retunes wheels and moves objects between layers while they run.
TEST_F(PhysicsSceneTest, WheelCentresAndLayersChangedAtRunTimeTakeEffect) {
    engine::Rigidbody* body = Car();
    const float settled = body->Position().y;
    for (auto* wheel : body->GetObject().GetComponentsInChildren<engine::WheelCollider>()) {
        wheel->Center.y = -0.1f;  // the wheels hang lower, so the body rides higher
        // Changing Center alone only writes the field; this call hands it to the running wheel
        // without a rebuild.
        wheel->ApplySettings();
    }
    Step(150);
    EXPECT_NEAR(body->Position().y - settled, 0.1f, 0.02f);

    constexpr int kLayer = 5;
    body->GetObject().layer = kLayer;
    // The layer is a plain field, so a step has to pass before raycasts can go by the new one.
    Step(1);
    engine::RaycastHit hit;
    const glm::vec3 above = body->Position() + glm::vec3(0, 5, 0);
    ASSERT_TRUE(engine::Physics::Raycast(above, {0, -1, 0}, 10, hit, 1 << kLayer));
    EXPECT_EQ(hit.rigidbody, body);
    // With the car's layer masked out, the ray may still reach the ground below and return true,
    // so the test fails only if the hit is the car's own body.
    EXPECT_FALSE(engine::Physics::Raycast(above, {0, -1, 0}, 10, hit, ~(1 << kLayer)) &&
                 hit.rigidbody == body);
}

}  // namespace

namespace {

// A static mesh collider hands its arrays to the physics world whole, yet
// holds bodies up and gives its vertices again when asked.
TEST_F(PhysicsSceneTest, StaticMeshColliderHoldsBodiesAndReadsItsMeshAgain) {
    engine::Object* floor = world.CreateObject("Floor");
    floor->transform.localPosition = {0, 2, 0};
    floor->transform.localScale = {20, 1, 20};
    // The object is inactive while the mesh is chosen, so that the collider is built on activation
    // with its mesh already set.
    floor->SetActive(false);
    auto* mesh = floor->AddComponent<engine::MeshCollider>();
    mesh->Mesh = "builtin/plane";
    floor->SetActive(true);
    engine::Object* box = Box("Box", {0, 5, 0});
    Step(100);
    // The plane lies at y = 2 and half the box's height is 0.5. The box stopping at 2.5 shows that
    // the plane holds it, not the ground at 0.
    EXPECT_NEAR(box->transform.Position().y, 2.5f, 0.05f);
    EXPECT_EQ(mesh->Vertices().size(), 4u);
    EXPECT_EQ(mesh->Indices().size(), 6u);
}

}  // namespace
