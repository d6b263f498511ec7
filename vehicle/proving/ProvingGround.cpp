#include "vehicle/proving/ProvingGround.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/surface/SurfaceDetector.h"

namespace Tovr {
namespace {

constexpr float kGroundStartZ = -1000.0f, kGroundEndZ = 15000.0f;  // metres
constexpr float kTileLength = 500.0f;

}  // namespace

ProvingGround::ProvingGround(engine::World& world) : world_(world) {
    // Outside the game's own loop (tests, benchmarks) the ground brings its physics.
    if (!engine::PhysicsSystem::Get()) physics_ = std::make_unique<engine::PhysicsSystem>(world);
    world.BeginBatch();
    // The game's own surfaces when the content has them, else the same three built in.
    if (!engine::Resources::Instantiate("Tuning/Surfaces", glm::vec3(0.0f),
                                        glm::quat(1, 0, 0, 0))) {
        auto* surfaces = world.CreateObject("Surfaces")->AddComponent<SurfaceDetector>();
        surfaces->DefaultConfig = {"Asphalt", "", "Smoke", "", "", {kRoadLayer}, 1.0f, true, false};
        surfaces->_configs = {
            {"Asphalt", "", "Smoke", "", "", {kRoadLayer}, 1.0f, true, false},
            {"Grass", "Grass", "Grass", "", "", {kGrassLayer}, 0.7f, false, true},
            {"Dirt", "Dust", "Dust", "", "", {kDirtLayer}, 0.8f, false, true},
        };
    }
    world.EndBatch();
    // The ground is laid in tiles: the wheels' casts against one box kilometres
    // long come back off by centimetres, and a parked car then shivers.
    for (float z = kGroundStartZ; z < kGroundEndZ; z += kTileLength) {
        const float centre = z + kTileLength * 0.5f;
        AddBox("Asphalt", {0, -1, centre}, {400, 2, kTileLength}, kRoadLayer);
        AddBox("Grass", {-230, -1, centre}, {60, 2, kTileLength}, kGrassLayer);
        AddBox("Dirt", {230, -1, centre}, {60, 2, kTileLength}, kDirtLayer);
    }
    // Off the straight: a kerb to climb onto a raised pad, and a kicker 1.6 m
    // high over 8 m with open ground beyond.
    AddBox("Kerb", {kKerbX, kKerbHeight - 0.5f, kKerbZ}, {30, 1.0f, 0.6f}, kRoadLayer);
    AddBox("KerbTop", {kKerbX, kKerbHeight - 0.5f, kKerbZ + 10.3f}, {30, 1.0f, 20.0f}, kRoadLayer);
    AddBox("Ramp", {kRampX, -0.4f, kRampZ}, {8, 2.0f, 9.0f}, kRoadLayer, {-11.0f, 0, 0});
    AddBox("Wall", {kWallX, 1.5f, kWallZ}, {30.0f, 3.0f, 2.0f}, kRoadLayer);
}

void ProvingGround::AddBox(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer,
                           glm::vec3 euler) {
    world_.BeginBatch();
    auto* object = world_.CreateObject(name);
    object->layer = layer;
    object->transform.localPosition = centre;
    object->transform.localRotation = engine::QuatFromEuler(euler);
    object->AddComponent<engine::BoxCollider>()->Size = size;
    world_.EndBatch();
}

CarController* ProvingGround::SpawnCar(const std::string& templatePath, glm::vec3 position,
                                       float yaw) {
    auto* object =
        engine::Resources::Instantiate(templatePath, position, engine::QuatFromEuler({0, yaw, 0}));
    return object ? object->GetComponent<CarController>() : nullptr;
}

void ProvingGround::Place(CarController& car, glm::vec3 position, float yaw,
                          float metresPerSecond) {
    const glm::quat rotation = engine::QuatFromEuler({0, yaw, 0});
    if (auto* rb = car.RB()) {
        rb->SetPose(position, rotation);
        rb->SetVelocity(engine::Forward(rotation) * metresPerSecond);
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
}

ProvingGround::~ProvingGround() {
    // The bodies go with the world; the physics that held them goes last.
    if (physics_)
        for (engine::Object* root : world_.RootObjects())
            world_.DestroyImmediate(root);
}

void ProvingGround::Step() {
    using engine::Time;
    Time::frameCount++;
    Time::deltaTime = Time::kFixedDeltaTime;
    Time::unscaledDeltaTime = Time::kFixedDeltaTime;
    Time::inFixedStep = true;
    world_.FixedStep();
    Time::inFixedStep = false;
    Time::fixedTime += Time::kFixedDeltaTime;
    Time::time += Time::kFixedDeltaTime;
    Time::unscaledTime += Time::kFixedDeltaTime;
    world_.Update();
    world_.LateUpdate();
    world_.EndFrame();
}

float ProvingGround::Run(float seconds, const std::function<bool()>& until) {
    float run = 0.0f;
    while (run < seconds - 1e-4f) {
        Step();
        run += engine::Time::kFixedDeltaTime;
        if (until && until()) break;
    }
    return run;
}

}  // namespace Tovr
