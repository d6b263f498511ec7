#pragma once
// One car of the city traffic. It drives from node to node along its lane,
// picks one of the lanes that follow at the end of it, books the entry of
// the next lane so that crossing traffic waits, keeps its distance by three
// rays ahead, stops at red lights, signals its turns, and leaves the
// traffic (back to the pool) when it is far from the player and unseen, or
// stuck. Leaving gives up every booking it holds and stops its timed calls,
// so a car taken from the pool again starts clean.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine
class KVZWaypointsContainer;
class TrafficSystem;

class TrafficCar : public engine::Component {
public:
    enum class StatusCar {
        transitingNormally = 0,
        waitingForAnotherVehicleToPass = 1,
        stoppedAtTrafficLights = 2,
        bloked = 3,
        Undefined = 4,
        crashed = 5,
    };

    struct CarSetting {
        engine::Handle<engine::Object> carSteer;
        float springs = 25000.0f;
        float dampers = 1500.0f;
        float carPower = 120.0f;
        float brakePower = 8.0f;
        float limitSpeed = 30.0f;      // km/h
        float maxSteerAngle = 40.0f;   // degrees
        float curveAdjustment = 0.0f;  // metres
        void Fields(engine::FieldList& field);
    };

    struct CarWheelsTransform {
        engine::Handle<engine::Object> frontRight, frontLeft, backRight, backLeft, backRight2,
            backLeft2;
        void Fields(engine::FieldList& field);
    };

    StatusCar status = StatusCar::transitingNormally;
    engine::Handle<engine::Object> BreakLight, LightLeft, LightRight;
    bool lightDirection = false;
    engine::Handle<engine::Object> mRayC1, mRayC2;
    glm::vec3 mRayCenter{0.0f};
    std::vector<engine::Handle<engine::Object>> wheel;             // FL, FR, BL, BR visuals
    std::vector<engine::Handle<engine::WheelCollider>> wCollider;  // same order
    int countWays = 0;
    std::vector<engine::Handle<engine::Object>> nodes;
    int currentNode = 0;
    float distanceToNode = 0.0f;
    float steer = 0.0f;
    float speed = 0.0f;  // km/h
    float brake = 0.0f, brake2 = 0.0f;
    float motorTorque = 0.0f;
    glm::vec3 steerCurAngle{0.0f};
    engine::Handle<engine::Rigidbody> myRigidbody;
    glm::vec3 relativeVector{0.0f};
    CarWheelsTransform wheelsTransforms;
    float timeStoped = 0.0f;
    engine::Handle<engine::Object> myReference;
    int iRC = 0;
    engine::Handle<engine::Object> atualWay;
    int sideAtual = 0;
    KVZWaypointsContainer* atualWayScript = nullptr;
    bool nodeSteerCarefully = false, nodeSteerCarefully2 = false;
    engine::Handle<engine::Object> myOldWay;
    int myOldSideAtual = 0;
    KVZWaypointsContainer* myOldWayScript = nullptr;
    glm::vec3 _avanceNode{0.0f};
    engine::Handle<engine::Object> behind;
    float countTimeToSignal = 0.0f;
    bool toSignal = false, toSignalLeft = false, toSignalRight = false;
    bool _selfDestructRepeating = false;
    engine::Handle<engine::Object> player;
    engine::Handle<TrafficSystem> tSystem;
    float distanceToSelfDestroy = 0.0f;
    CarSetting carSetting;
    glm::vec3 shiftCentre{0.0f, -0.05f, 0.0f};
    int countC = 0;

    static constexpr float kStepSeconds = 0.02f;  // the drive step
    static constexpr float kRemovalSeconds = 5.0f;
    static constexpr float kStuckSeconds = 50.0f;  // a car this long below 2 km/h leaves
    static constexpr float kNodeReach = 5.0f;      // metres at which a node counts as reached
    // Seconds a car is refused at the entry it drives to before it claims
    // what it needs of the crossing, so a stream from another road cannot
    // keep it waiting for good.
    static constexpr float kPatience = 6.0f;

    void Fields(engine::FieldList& field) override;

    void Init();
    void MoveCar();
    void VerificaPoints();
    float FixedRaycasts();
    void DefineNewPath();
    void TestWay();
    bool CheckStoped(int way) const;
    float VerifyTraffic(int way, float mts) const;
    bool VerifyNodeSteerCarefully2(int way) const;
    glm::vec3 GetNodeNextWay(int way, int node) const;
    bool CheckBookAllPathOptions(KVZWaypointsContainer* road, int side) const;
    bool BookAllPathOptions(KVZWaypointsContainer* road, int side, bool book);
    void ActivateSelfDestructWhenAwayFromThePlayer();
    void SelfDestructWhenAwayFromThePlayer();
    void Kill();
    bool InTheFieldOfVision(const glm::vec3& source, const engine::Object& target) const;
    float GetAngulo(const engine::Transform& origin, const glm::vec3& target) const;
    /// Waiting at node 0 to turn across, with a turning point to aim at.
    bool Get_avanceNode() const;
    glm::vec3 GetNodePosition() const;
    float GetSpeed() const { return speed; }
    engine::Object* GetBehind() const { return behind.Get(); }
    void Pause(const glm::vec3&) {}
    /// A number of its own, for telling cars of one model apart in reports.
    int Serial() const { return serial_; }

    /// Gives up every entry booking this car holds.
    void ReleaseBookings();
    /// Books, every 8th drive step at node 0, the entry of its lane and, when it
    /// turns across, the rest of the crossing; `brake2` holds it while refused.
    void EntryBooking();

    /// Refused at its entry for longer than its patience: it claims what it needs.
    bool Insistent() const;
    /// Whether this car's claim comes before `other`'s: it insists and has
    /// waited longer (the older car first when both began at once).
    bool GoesBefore(const TrafficCar& other) const;
    /// Whether it may take an entry booking from `holder`: from a car that
    /// waits to turn across, or, once insistent, from one that stands still.
    bool MayTakeOver(const TrafficCar* holder) const;
    /// Let in at the entry it drives to since it came to it.
    bool LetIn() const { return letIn_; }
    bool Moving() const;

private:
    void Start() override;
    void OnDestroy() override;
    void SetupRayOrigins();
    void Lamps();
    void ApplyWheels();
    bool BookOppositeEntry();
    void GiveUpCrossing();
    bool TurnsAcross() const;
    void ClaimCrossing();
    void ClearEntryWait();
    int serial_ = 0;
    float refusedSince_ = -1;  // game time it was first refused at this entry, or -1
    bool letIn_ = false;
};
