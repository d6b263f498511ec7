/*
 * Builds a Bullet world of static boxes and four-wheeled ray-cast cars and advances it in fixed
 * steps. AddStaticBox and AddCar give the world raw pointers and keep the ownership in State, so
 * each object lives as long as the world refers to it. The index AddCar returns is the one Drive
 * and Position expect. What Drive sets takes effect in the next Step and holds until Drive is
 * called again for that car.
 */
#include "engine/physics/reference/RaycastVehicleScene.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics {

namespace {
constexpr float kStepSeconds = 0.02f;
constexpr float kGravity = 9.81f;
}  // namespace

// Declaration order matters here: the world is built from pointers to the members above it, and
// destruction runs backwards, so vehicles go before the bodies they steer and bodies before the
// shapes they use.
struct RaycastVehicleScene::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    // This body runs before any member is destroyed. Without it the bodies would be freed first
    // and the world's own destructor would then walk over dangling pointers.
    ~State() {
        for (auto& v : vehicles)
            world.removeVehicle(v.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

RaycastVehicleScene::RaycastVehicleScene() : state_(std::make_unique<State>()) {
    state_->world.setGravity(btVector3(0, -kGravity, 0));
    // Only active objects get their bounding boxes refreshed each step. Static boxes get theirs
    // when added, so they must not be moved afterwards.
    state_->world.setForceUpdateAllAabbs(false);
}

RaycastVehicleScene::~RaycastVehicleScene() = default;

void RaycastVehicleScene::AddStaticBox(glm::vec3 center, glm::vec3 halfExtents) {
    auto shape =
        std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
    // Zero mass makes the body static; without a motion state the start transform in `info` is its
    // position.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    info.m_startWorldTransform.setOrigin(btVector3(center.x, center.y, center.z));
    auto body = std::make_unique<btRigidBody>(info);
    state_->world.addRigidBody(body.get());
    state_->shapes.push_back(std::move(shape));
    state_->bodies.push_back(std::move(body));
}

int RaycastVehicleScene::AddCar(const ReferenceCar& car, glm::vec3 position) {
    State& s = *state_;
    // A compound of one box, as the chassis of our own cars is.
    auto box = std::make_unique<btBoxShape>(
        btVector3(car.halfExtents.x, car.halfExtents.y, car.halfExtents.z));
    auto chassis = std::make_unique<btCompoundShape>();
    chassis->addChildShape(btTransform::getIdentity(), box.get());
    btVector3 inertia;
    // The box is the compound's only child and sits at identity, so its inertia serves for the
    // whole chassis.
    box->calculateLocalInertia(car.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(car.mass, nullptr, chassis.get(), inertia);
    info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
    auto body = std::make_unique<btRigidBody>(info);
    // Setting an engine force does not wake a sleeping body, so a car at rest must never fall
    // asleep.
    body->setActivationState(DISABLE_DEACTIVATION);
    s.world.addRigidBody(body.get());

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = car.spring / car.mass * 4.0f;  // per wheel, per unit mass
    tuning.m_suspensionCompression = 2.3f;
    tuning.m_suspensionDamping = 4.4f;
    tuning.m_maxSuspensionTravelCm = car.travel * 100.0f;
    tuning.m_frictionSlip = 1.0f;
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &s.raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // Wheels 0 and 1 are in front and 2 and 3 behind, with even numbers at negative x: by
        // default wheel 0 is at x -0.8, z 1.4 and wheel 3 at x 0.8, z -1.4. Drive relies on this
        // numbering.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * car.halfTrack;
        const float z = (i < 2 ? 1.0f : -1.0f) * car.halfBase;
        vehicle->addWheel(btVector3(x, car.mountHeight, z), down, axle, car.travel, car.wheelRadius,
                          tuning, i < 2);
    }
    s.world.addVehicle(vehicle.get());
    s.shapes.push_back(std::move(box));
    s.shapes.push_back(std::move(chassis));
    s.bodies.push_back(std::move(body));
    s.vehicles.push_back(std::move(vehicle));
    return int(s.vehicles.size()) - 1;
}

void RaycastVehicleScene::Drive(int car, float force, float steerDegrees) {
    btRaycastVehicle& v = *state_->vehicles[car];
    const float steer = steerDegrees * SIMD_PI / 180.0f;
    v.setSteeringValue(steer, 0);
    v.setSteeringValue(steer, 1);
    // Half to each rear wheel, so the car as a whole gets `force`.
    v.applyEngineForce(force / 2, 2);
    v.applyEngineForce(force / 2, 3);
}

void RaycastVehicleScene::Step() {
    // With zero substeps Bullet takes exactly one step of the given length, with no leftover time
    // or interpolation, so equal calls advance equal time.
    state_->world.stepSimulation(kStepSeconds, 0, kStepSeconds);
}

glm::vec3 RaycastVehicleScene::Position(int car) const {
    const btVector3& p = state_->vehicles[car]->getRigidBody()->getCenterOfMassPosition();
    return {p.x(), p.y(), p.z()};
}

int RaycastVehicleScene::CarCount() const {
    return int(state_->vehicles.size());
}

}  // namespace engine::physics
