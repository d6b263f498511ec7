#pragma once
// The state behind World, shared by the module's source files. Bullet's
// types are only named here, never included, so the header stays free of
// them; every file that includes it includes Bullet first.

#include "engine/physics/World.h"

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
struct btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;
class btTransform;
class btTriangleIndexVertexArray;
struct btTriangleInfoMap;
struct btJointFeedback;

namespace engine::physics {

class LayerDispatcher;

// Conversions, as templates so that they need Bullet only where they are used.
template <class V>
inline V ToBt(glm::vec3 v) {
    return V(v.x, v.y, v.z);
}
template <class V>
inline glm::vec3 FromBt(const V& v) {
    return {v.x(), v.y(), v.z()};
}
template <class Q>
inline Q QuatToBt(glm::quat q) {
    return Q(q.x, q.y, q.z, q.w);
}
template <class Q>
inline glm::quat QuatFromBt(const Q& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

/// Vertices that Bullet reads in place, and the seam data of the mesh.
struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btTriangleInfoMap> edges;
};

struct ColliderSlot {
    Collider desc;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<MeshData> mesh;
};

struct WheelSubsteps {
    float speedThreshold = 5.0f;  // metres per second
    int below = 8;
    int above = 4;
};

struct BodySlot {
    uint32_t generation = 1;
    bool alive = false;
    bool doomed = false;  // destroyed inside a report; released after it
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // none when the one collider is the shape
    std::vector<ColliderSlot> colliders;
    BodyType type = BodyType::Dynamic;
    Pose comFrame;  // the centre-of-mass frame in body space
    bool explicitCom = false;
    float mass = 0.0f;
    int layer = 0;
    bool trigger = false;
    bool continuous = false;
    bool useGravity = true;
    uint64_t user = 0;
    // Before the step: for the reports' relative velocity and the sweeps.
    glm::vec3 preLinear{0.0f}, preAngular{0.0f};
    Pose preCom;
    bool hasKinematicTarget = false;
    Pose kinematicTarget;
    std::vector<uint32_t> wheels;
    WheelSubsteps substeps;
};

enum class JointKind { Hinge, Fixed, Configurable };

struct JointSlot {
    uint32_t generation = 1;
    bool alive = false;
    bool doomed = false;
    JointKind kind = JointKind::Fixed;
    std::unique_ptr<btTypedConstraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    BodyId a, b;
    glm::vec3 anchorOnA{0.0f};  // in a's centre-of-mass frame
    JointMotion linear[3] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;
    uint64_t user = 0;
};

struct WheelSlot {
    uint32_t generation = 1;
    bool alive = false;
    WheelCollider wheel;
};

/// A touching or overlapping pair of bodies, lower index first.
struct PairKey {
    uint32_t a = 0, b = 0;
    bool trigger = false;
    uint64_t Key() const { return (uint64_t(a) << 32) | b; }
};

/// One Bullet manifold of a pair, and where its points went in the scratch.
struct ManifoldRecord {
    PairKey pair;
    uint32_t first = 0, count = 0;
    glm::vec3 impulse{0.0f};
};

struct PairSpan {
    uint32_t first = 0, count = 0;
    glm::vec3 impulse{0.0f};
};

/// Buffers of the step's report, kept to save allocations.
struct ReportScratch {
    std::vector<ManifoldRecord> manifolds;
    std::vector<ContactPoint> points;
    std::vector<ContactPoint> ordered;
    std::vector<PairKey> current;
    std::vector<PairSpan> spans;
};

/// One wheel's share of its body's grip solve in this step.
struct WheelWork {
    WheelCollider* wheel = nullptr;
    bool grounded = false;
    glm::vec3 point{0.0f}, normal{0.0f}, forward{0.0f}, side{0.0f};
    glm::vec3 arm{0.0f};  // from the centre of mass to where tyre forces act
    glm::vec3 groundVelocity{0.0f};
    glm::vec3 turnForward{0.0f}, turnSide{0.0f};  // inverse inertia times arm x direction
    glm::vec3 armForward{0.0f}, armSide{0.0f};    // arm x direction
    float massForward = 0.0f, massSide = 0.0f;    // inverse effective masses of the two rows
    float load = 0.0f;
    float inertia = 1.0f;  // of the wheel about its axle
    float impulseForward = 0.0f, impulseSide = 0.0f, impulseBrake = 0.0f;  // this sub-step
    float totalForward = 0.0f, totalSide = 0.0f;                           // this step
    float slipForward = 0.0f, slipSide = 0.0f;
    int groundIndex = -1;
};

/// Marks, in a collision object's second user index, a trigger that stands on
/// its own and so is never paired with a static body.
constexpr int kSkipsStatic = 1;

struct WorldData {
    WorldData();
    ~WorldData();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<LayerDispatcher> dispatcher;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    LayerTable layers;

    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<JointSlot> joints;
    std::vector<uint32_t> freeJoints;
    std::vector<WheelSlot> wheels;
    std::vector<uint32_t> freeWheels;

    std::function<void(const ContactEvent&)> onContact;
    std::function<void(const TriggerEvent&)> onTrigger;
    std::function<void(const JointBreakEvent&)> onJointBreak;

    bool stepping = false;
    bool dispatching = false;
    std::vector<BodyId> doomedBodies;
    std::vector<JointId> doomedJoints;
    std::vector<JointBreakEvent> brokenJoints;
    std::vector<PairKey> pairs;  // touching after the last step, sorted
    ReportScratch scratch;
    std::vector<WheelWork> wheelWork;

    BodySlot* Find(BodyId id);
    const BodySlot* Find(BodyId id) const;
    JointSlot* Find(JointId id);
    BodyId IdOf(uint32_t index) const { return {index, bodies[index].generation}; }
};

// Inside a World member taking `id`: the live body's slot as `slot`, or an
// error logged and `fallback` returned when the body is gone.
#define SKARVEL_BODY_OR(fallback)                                  \
    auto* slot = data_->Find(id);                                  \
    if (!slot) {                                                   \
        LogError("[Physics] {} on a body that is gone", __func__); \
        return fallback;                                           \
    }

/// What the cast under one wheel found.
struct WheelGround {
    bool hit = false;
    float extension = 0.0f;  // wheel centre below the mount, metres
    glm::vec3 point{0.0f}, normal{0.0f};
    int body = -1;
};
WheelGround CastWheel(WorldData& data, const BodySlot& slot, int index, const WheelSettings& s,
                      glm::vec3 mount, glm::vec3 up);

// Steps of World::Step, each in its own file.
void StepWheels(WorldData& data, float seconds);
void SweepContinuousBodies(WorldData& data);
void CheckJointBreaks(WorldData& data);
void ReportContacts(WorldData& data);
// Builds the body's Bullet shape and centre-of-mass frame from its colliders;
// returns the principal moments of inertia.
glm::vec3 BuildShape(BodySlot& slot, const BodyDesc& desc);
btCollisionShape* ShapeOf(const BodySlot& slot);
// Bullet's transform of the centre of mass for this pose of the body's origin, and back.
btTransform ComTransform(const BodySlot& slot, const Pose& pose);
Pose OriginPose(const BodySlot& slot);
// Marks a body whose shape is a lone mesh for the seam correction.
void SetMeshFlag(BodySlot& slot);
void ReleaseBody(WorldData& data, uint32_t index);
void ReleaseJoint(WorldData& data, uint32_t index);
// After a body's centre of mass moved by this transform (old frame to new).
void MoveJointFrames(WorldData& data, BodyId body, const btTransform& oldToNew);

}  // namespace engine::physics
