// The wheel colliders' part of a step. For each body on wheels: cast once
// for each wheel, push with the suspension, then solve spin and tyre grip in
// sub-steps. Grip is found as the impulse that would cancel each contact's
// slip in the sub-step, counting gravity and the other forces of the step,
// and bounded by the friction curve times the load; so a tyre that can hold
// holds exactly, and a parked car does not creep.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

constexpr float kSlipSpeedFloor = 1.0f;    // metres per second: slower counts as this for slips
constexpr float kSmallestRadius = 1e-3f;   // metres; smaller wheels are out of play
// Solve divides by the inertia, so a wheel with no mass still needs some.
constexpr float kSmallestInertia = 1e-3f;  // kg m^2
constexpr int kSolveSweeps = 8;            // Gauss-Seidel sweeps over the rows in one step
constexpr int kMostSubsteps = 64;

glm::mat3 ToMat3(const btMatrix3x3& m) {
    // glm is column-major; Bullet's rows become glm's columns transposed.
    return glm::transpose(glm::mat3(FromBt(m.getRow(0)), FromBt(m.getRow(1)), FromBt(m.getRow(2))));
}

// The bound must not be negative, as std::clamp needs its low end below its high end.
float Clamp(float v, float bound) {
    return std::clamp(v, -bound, bound);
}

}  // namespace

// Holds no state of its own: StepBody fills one WheelWork per wheel through Contact, then runs
// Solve once over all of them. What must last between steps is kept in the WheelCollider.
class WheelStepper {
public:
    static void StepBody(WorldData& data, uint32_t index, float h);

private:
    static void Contact(WorldData& data, uint32_t index, WheelWork& work, const Pose& origin,
                        glm::vec3 com, glm::vec3 v, glm::vec3 w, const glm::mat3& invI, float invM);
    static void Solve(WorldData& data, BodySlot& slot, std::span<WheelWork> work, glm::vec3 com,
                      const glm::mat3& invI, float invM, float h);
};

// Applies the suspension force and prepares the tyre's two solver rows. Grounded is set only after
// the last check, so an early return leaves the wheel without grip.
void WheelStepper::Contact(WorldData& data, uint32_t index, WheelWork& work, const Pose& origin,
                           glm::vec3 com, glm::vec3 v, glm::vec3 w, const glm::mat3& invI,
                           float invM) {
    BodySlot& slot = data.bodies[index];
    WheelCollider& wheel = *work.wheel;
    const WheelSettings& s = wheel.settings;
    const float travel = std::max(0.0f, s.suspensionDistance);
    // Half m r squared, a solid disc: 20 kg at 0.5 m gives 2.5. It is set before any return
    // because Solve also spins wheels in the air.
    work.inertia = std::max(kSmallestInertia, 0.5f * std::max(0.0f, s.mass) * s.radius * s.radius);
    wheel.extension_ = travel;
    if (s.radius < kSmallestRadius) return;

    const glm::vec3 up = origin.rotation * glm::vec3(0, 1, 0);
    const glm::vec3 mount = origin.TransformPoint(s.center);
    const WheelGround cast = CastWheel(data, slot, int(index), s, mount, up);
    if (!cast.hit || cast.extension > travel) return;
    // Only the reported extension is clamped; the spring below uses the raw value.
    wheel.extension_ = std::clamp(cast.extension, 0.0f, travel);

    // Spring and damper along the suspension, never pulling.
    btRigidBody* ground = cast.body >= 0 ? data.bodies[cast.body].body.get() : nullptr;
    const bool groundMoves = ground && !ground->isStaticObject();
    const glm::vec3 groundVelocity =
        groundMoves ? FromBt(ground->getVelocityInLocalPoint(ToBt<btVector3>(cast.point) -
                                                             ground->getCenterOfMassPosition()))
                    : glm::vec3(0.0f);
    // Extension is negative when the ground lies above full compression, so the load keeps growing
    // there: travel 0.3 and extension -0.1 give 0.4.
    const float compression = travel - cast.extension;
    // With target 0.5 and travel 0.3 the spring is relaxed at 0.15 of compression; at 0.2 a spring
    // of 35000 then pushes with 1750 N.
    const float relaxed = (1.0f - s.spring.targetPosition) * travel;
    const glm::vec3 mountVelocity = v + glm::cross(w, mount - com);
    // Positive while the mount nears the ground, so the damper adds load in compression and takes
    // it away in rebound.
    const float closing = glm::dot(mountVelocity - groundVelocity, -up);
    const float load =
        std::max(0.0f, s.spring.spring * (compression - relaxed) + s.spring.damper * closing);
    // Keeps an infinite load out of the body's force total.
    if (!std::isfinite(load)) return;
    const glm::vec3 apply = cast.point + up * s.forceAppPointDistance;
    // This adds to the total force that Solve reads, so every wheel's contact must be done before
    // Solve runs.
    slot.body->applyForce(ToBt<btVector3>(up * load), ToBt<btVector3>(apply - com));
    if (groundMoves && !ground->isKinematicObject()) {
        ground->applyForce(ToBt<btVector3>(-up * load),
                           ToBt<btVector3>(cast.point) - ground->getCenterOfMassPosition());
        ground->activate(true);
    }

    // The tyre's frame on the ground, turned by the steering.
    const float steer = glm::radians(wheel.steerAngle);
    const glm::vec3 heading = glm::angleAxis(std::isfinite(steer) ? steer : 0.0f, up) *
                              (origin.rotation * glm::vec3(0, 0, 1));
    // Flattens the heading onto the ground plane, so that grip has no part along the normal.
    glm::vec3 forward = heading - cast.normal * glm::dot(heading, cast.normal);
    // The heading is nearly parallel to the normal and gives no rolling direction. The suspension
    // push already made still stands.
    if (glm::length(forward) < 1e-4f) return;
    forward = glm::normalize(forward);

    work.grounded = true;
    work.point = cast.point;
    work.normal = cast.normal;
    work.forward = forward;
    // With the normal on +y and forward on +z this is +x, the right-hand side.
    work.side = glm::cross(cast.normal, forward);
    work.arm = apply - com;
    work.groundVelocity = groundVelocity;
    work.groundIndex = cast.body;
    work.load = load;
    work.armForward = glm::cross(work.arm, work.forward);
    work.armSide = glm::cross(work.arm, work.side);
    work.turnForward = invI * work.armForward;
    work.turnSide = invI * work.armSide;
    // Despite the name this is an inverse mass: the change in contact speed per unit of impulse.
    // The last term is the wheel's spin, 0.1 for radius 0.5 and inertia 2.5. The side row has no
    // such term because side impulses do not turn the wheel.
    work.massForward =
        invM + glm::dot(work.armForward, work.turnForward) + s.radius * s.radius / work.inertia;
    work.massSide = invM + glm::dot(work.armSide, work.turnSide);
}

// Works on local copies of the body's velocities, advanced by all forces of the step. Only the
// summed grip impulses go back to the body at the end; gravity and the accumulated forces are left
// for Bullet to integrate. Ground velocities stay fixed throughout.
void WheelStepper::Solve(WorldData& data, BodySlot& slot, std::span<WheelWork> work, glm::vec3 com,
                         const glm::mat3& invI, float invM, float h) {
    btRigidBody& body = *slot.body;
    glm::vec3 v = FromBt(body.getLinearVelocity());
    glm::vec3 w = FromBt(body.getAngularVelocity());
    // Everything else that moves the body in this step, gravity along the slope among it.
    const glm::vec3 accel = FromBt(body.getGravity()) + FromBt(body.getTotalForce()) * invM;
    const glm::vec3 turn = invI * FromBt(body.getTotalTorque());

    const WheelSubsteps& config = slot.substeps;
    const int substeps = std::clamp(
        glm::length(v) < config.speedThreshold ? config.below : config.above, 1, kMostSubsteps);
    const float hs = h / float(substeps);
    // Shares the sweeps among the sub-steps, rounding up: 1 sub-step gets 8, 5 get 2 each, and 8
    // or more get 1 each.
    const int sweeps = std::max(1, (kSolveSweeps + substeps - 1) / substeps);

    auto pointVelocity = [&](const WheelWork& k) {
        return v + glm::cross(w, k.arm) - k.groundVelocity;
    };
    auto pushForward = [&](WheelWork& k, float impulse) {
        v += k.forward * (impulse * invM);
        w += k.turnForward * impulse;
        // The impulse that drives the body forward slows the wheel's spin, so both sides of the
        // contact change together.
        k.wheel->omega_ -= impulse * k.wheel->settings.radius / k.inertia;
    };
    auto pushSide = [&](WheelWork& k, float impulse) {
        v += k.side * (impulse * invM);
        w += k.turnSide * impulse;
    };

    for (int step = 0; step < substeps; ++step) {
        v += accel * hs;
        w += turn * hs;
        for (WheelWork& k : work) {
            WheelCollider& wheel = *k.wheel;
            const WheelSettings& s = wheel.settings;
            const float motor = std::isfinite(wheel.motorTorque) ? wheel.motorTorque : 0.0f;
            // Dividing by the damping term, instead of subtracting a torque, means that strong
            // damping can slow the spin but never reverse it.
            wheel.omega_ = (wheel.omega_ + motor * hs / k.inertia) /
                           (1.0f + std::max(0.0f, s.dampingRate) * hs / k.inertia);
            const float brake =
                std::max(0.0f, std::isfinite(wheel.brakeTorque) ? wheel.brakeTorque : 0.0f) * hs;
            // Warm starts are stored per second and scaled by this sub-step's length, since the
            // sub-step count can change with speed. Clamping to the present brake means a released
            // brake contributes nothing.
            k.impulseBrake = Clamp(wheel.brakeForce_ * hs, brake);
            wheel.omega_ += k.impulseBrake / k.inertia;
            if (!k.grounded) continue;
            // Slips before this sub-step's grip, which set its bounds.
            const glm::vec3 pv = pointVelocity(k);
            const float along = glm::dot(pv, k.forward), across = glm::dot(pv, k.side);
            const float speed = std::max(std::fabs(along), kSlipSpeedFloor);
            // A rim speed of 11 over a ground speed of 10 gives 0.1. The slips stay fixed during
            // the sweeps, so the bounds do not shift while the rows converge.
            k.slipForward = (wheel.omega_ * s.radius - along) / speed;
            k.slipSide = std::atan2(across, speed);
            // Load 5000 N, grip 1 and a sub-step of 0.02 s allow at most 100 newton seconds either
            // way.
            k.impulseForward = Clamp(wheel.forwardForce_ * hs,
                                     k.load * hs * s.forwardFriction.Grip(k.slipForward));
            k.impulseSide =
                Clamp(wheel.sidewaysForce_ * hs, k.load * hs * s.sidewaysFriction.Grip(k.slipSide));
            pushForward(k, k.impulseForward);
            pushSide(k, k.impulseSide);
        }
        // Each row changes velocities that the other rows read, so repeated passes let the wheels
        // settle on a shared answer.
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            for (WheelWork& k : work) {
                WheelCollider& wheel = *k.wheel;
                const WheelSettings& s = wheel.settings;
                const float brake =
                    std::max(0.0f, std::isfinite(wheel.brakeTorque) ? wheel.brakeTorque : 0.0f) *
                    hs;
                // Aims at the impulse that stops the spin. At 10 rad/s and inertia 2.5 that is
                // -25; a bound of 20 leaves 2 rad/s. The running total is clamped, not the
                // increment, so a later sweep can take back what an earlier one gave.
                const float brakeTotal = Clamp(k.impulseBrake - wheel.omega_ * k.inertia, brake);
                wheel.omega_ += (brakeTotal - k.impulseBrake) / k.inertia;
                k.impulseBrake = brakeTotal;
                if (!k.grounded) continue;
                const float gripForward = k.load * hs * s.forwardFriction.Grip(k.slipForward);
                // Zero when the wheel rolls without slipping.
                const float slide = glm::dot(pointVelocity(k), k.forward) - wheel.omega_ * s.radius;
                const float forward = Clamp(k.impulseForward - slide / k.massForward, gripForward);
                // Earlier impulses are already in the velocities, so only the difference is
                // pushed.
                pushForward(k, forward - k.impulseForward);
                k.impulseForward = forward;
                const float gripSide = k.load * hs * s.sidewaysFriction.Grip(k.slipSide);
                const float drift = glm::dot(pointVelocity(k), k.side);
                const float side = Clamp(k.impulseSide - drift / k.massSide, gripSide);
                pushSide(k, side - k.impulseSide);
                k.impulseSide = side;
            }
        }
        for (WheelWork& k : work) {
            k.wheel->brakeForce_ = k.impulseBrake / hs;
            k.wheel->forwardForce_ = k.impulseForward / hs;
            k.wheel->sidewaysForce_ = k.impulseSide / hs;
            k.totalForward += k.impulseForward;
            k.totalSide += k.impulseSide;
        }
    }

    for (WheelWork& k : work) {
        if (!k.grounded) continue;
        const glm::vec3 impulse = k.forward * k.totalForward + k.side * k.totalSide;
        // One component that is NaN or infinite makes the whole sum so, which lets a single test
        // cover all three.
        if (!std::isfinite(impulse.x + impulse.y + impulse.z)) {
            LogError("[Physics] a wheel's grip came out not finite and was dropped");
            // Otherwise the bad values would seed the next step's warm start.
            k.wheel->forwardForce_ = k.wheel->sidewaysForce_ = 0.0f;
            continue;
        }
        body.applyImpulse(ToBt<btVector3>(impulse), ToBt<btVector3>(k.arm));
        if (k.groundIndex < 0) continue;
        btRigidBody& ground = *data.bodies[k.groundIndex].body;
        // Ground without a finite mass takes no reaction.
        if (ground.getInvMass() <= 0.0f) continue;
        ground.applyImpulse(ToBt<btVector3>(-impulse),
                            ToBt<btVector3>(k.point) - ground.getCenterOfMassPosition());
        ground.activate(true);
    }
    (void)com;
}

void WheelStepper::StepBody(WorldData& data, uint32_t index, float h) {
    BodySlot& slot = data.bodies[index];
    btRigidBody& body = *slot.body;
    if (!body.isActive()) {
        // A sleeping body on still wheels stays asleep.
        bool wakes = false;
        // Motor torque or remaining spin wakes the body; braking or steering alone does not. When
        // it stays asleep, its wheels keep the results of their last step.
        for (uint32_t i : slot.wheels) {
            const WheelCollider& wheel = data.wheels[i].wheel;
            wakes |= wheel.motorTorque != 0.0f || std::fabs(wheel.omega_) > 1e-3f;
        }
        if (!wakes) return;
        body.activate(true);
    }
    const btTransform& t = body.getCenterOfMassTransform();
    const glm::vec3 com = FromBt(t.getOrigin());
    // Bullet's transform sits at the centre of mass, so the mass frame is undone to find the
    // body's origin. Without rotation, a mass centre 0.5 below the origin and at height 1 puts the
    // origin at 1.5.
    const glm::quat rotation = QuatFromBt(t.getRotation()) * glm::inverse(slot.comFrame.rotation);
    const Pose origin{com - rotation * slot.comFrame.position, rotation};
    const glm::vec3 v = FromBt(body.getLinearVelocity());
    const glm::vec3 w = FromBt(body.getAngularVelocity());
    const glm::mat3 invI = ToMat3(body.getInvInertiaTensorWorld());
    const float invM = body.getInvMass();

    std::vector<WheelWork>& work = data.wheelWork;
    work.clear();
    for (uint32_t i : slot.wheels) {
        // This reference holds only until the next emplace_back, which may move the array.
        WheelWork& k = work.emplace_back();
        k.wheel = &data.wheels[i].wheel;
        // All wheels get the velocities read above, so their order does not affect the damper
        // loads.
        Contact(data, index, k, origin, com, v, w, invI, invM);
    }
    Solve(data, slot, work, com, invI, invM, h);

    for (WheelWork& k : work) {
        WheelCollider& wheel = *k.wheel;
        wheel.grounded_ = k.grounded;
        // fmod keeps the sign, so a wheel turning backwards can report a negative angle.
        wheel.spinAngle_ = std::fmod(wheel.spinAngle_ + wheel.omega_ * h, glm::two_pi<float>());
        if (!k.grounded) {
            // Clearing the forces keeps a landing wheel from starting with grip from its last
            // contact. The hit's point, normal and directions keep their old values.
            wheel.forwardForce_ = wheel.sidewaysForce_ = 0.0f;
            wheel.hit_.forwardSlip = wheel.hit_.sidewaysSlip = 0.0f;
            wheel.hit_.force = 0.0f;
            continue;
        }
        WheelHit& hit = wheel.hit_;
        hit.point = k.point;
        hit.normal = k.normal;
        hit.forwardDir = k.forward;
        hit.sidewaysDir = k.side;
        hit.force = k.load;
        hit.forwardSlip = k.slipForward;
        hit.sidewaysSlip = k.slipSide;
        hit.collider = k.groundIndex >= 0 ? data.IdOf(uint32_t(k.groundIndex)) : BodyId{};
        hit.user = k.groundIndex >= 0 ? data.bodies[k.groundIndex].user : 0;
    }
}

// Bodies run in table order, and grip impulses change velocities at once, so a later body standing
// on an earlier one sees its updated motion.
void StepWheels(WorldData& data, float seconds) {
    for (uint32_t i = 0; i < data.bodies.size(); ++i) {
        const BodySlot& slot = data.bodies[i];
        if (slot.alive && !slot.doomed && slot.type == BodyType::Dynamic && !slot.wheels.empty())
            WheelStepper::StepBody(data, i, seconds);
    }
}

}  // namespace engine::physics
