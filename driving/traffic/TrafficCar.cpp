/*
 * Drives one traffic car from lane to lane until it is taken out of the traffic. Init puts it on a
 * lane and starts the repeating MoveCar, which advances the target node, steers at it, and passes
 * brake and motor torque to the wheels. At a lane's end VerificaPoints picks the next lane and
 * sets currentNode to 0; until that entry node is reached, EntryBooking must hold the entry, and
 * for a turn across the rest of the crossing too, or the car brakes. Bookings and rays are renewed
 * only every few steps, so brake, brake2, behind and status carry over between them. Kill undoes
 * this state and returns the object to the pool.
 */
#include "driving/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/utilities/Consts.h"

namespace {

constexpr float kStandstill = 2.0f;      // km/h
constexpr float kPullBack = 3.0f;        // metres an entry node is pulled back when turning across
constexpr float kTurnPointReach = 4.0f;  // metres at which the turning point counts as reached
constexpr float kTurnPointAhead = 7.0f;  // metres past the lane end to aim at before turning across
// Brake figures are factors that ApplyWheels multiplies by brakePower; above 200 they also switch
// on the brake lamp.
constexpr float kBookingBrake = 4000.0f;
constexpr float kDeadEndBrake = 6000.0f;
constexpr float kFreeLength = 30.0f;  // metres of lane looked along before turning into it
constexpr int kCheckEvery = 8;        // drive steps between bookings and rays
constexpr int kSignalCounts = 16;     // drive steps of one blink

// The zero vector in _avanceNode stands for "no turning point", which is why it is tested here
// with a tolerance, a length below 0.00001.
bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) < 1e-10f;
}

float Now() {
    return engine::Time::time;
}

// Gives each started car its own number, the last tie-break in GoesBefore.
engine::Static<int> serials(0);

}  // namespace

void TrafficCar::CarSetting::Fields(engine::FieldList& field) {
    field("carSteer", carSteer);
    field("springs", springs);
    field("dampers", dampers);
    field("carPower", carPower);
    field("brakePower", brakePower);
    field("limitSpeed", limitSpeed);
    field("maxSteerAngle", maxSteerAngle);
    field("curveAdjustment", curveAdjustment);
}

void TrafficCar::CarWheelsTransform::Fields(engine::FieldList& field) {
    field("frontRight", frontRight);
    field("frontLeft", frontLeft);
    field("backRight", backRight);
    field("backLeft", backLeft);
    field("backRight2", backRight2);
    field("backLeft2", backLeft2);
}

void TrafficCar::Fields(engine::FieldList& field) {
    field("BreakLight", BreakLight);
    field("LightLeft", LightLeft);
    field("LightRight", LightRight);
    field("mRayC1", mRayC1);
    field("mRayC2", mRayC2);
    field("wheel", wheel);
    field("wCollider", wCollider);
    field("wheelsTransforms", wheelsTransforms);
    field("carSetting", carSetting);
    field("shiftCentre", shiftCentre);
}

// Runs from both Start and Init, so it creates only what is not there yet. The front wheel's z
// places everything: at 1.5 the ray origins sit at 2.1 and myReference, from which node distances
// are measured, at 0.9.
void TrafficCar::SetupRayOrigins() {
    engine::Object& self = GetObject();
    engine::World& world = GetWorld();
    float z = 1.5f;
    if (wheelsTransforms.frontRight)
        z = wheelsTransforms.frontRight->transform.localPosition.z;
    else if (wheel.size() > 1 && wheel[1])
        z = wheel[1]->transform.localPosition.z;
    auto origin = [&](engine::Handle<engine::Object>& field, const char* name, float x) {
        // An assigned origin is kept, and an existing child of that name is taken before a new one
        // is made.
        if (field) return;
        engine::Object* child = self.Find(name);
        if (!child) {
            child = world.CreateObject(name, &self);
            child->transform.localPosition = {x, 0.5f, z + 0.6f};
        }
        field = engine::Handle<engine::Object>(child);
    };
    origin(mRayC1, "RayC1", -0.6f);
    origin(mRayC2, "RayC2", 0.6f);
    if (!myReference) {
        engine::Object* reference = world.CreateObject("myReference", &self);
        reference->transform.localPosition = {0, 0, z * 0.6f};
        myReference = engine::Handle<engine::Object>(reference);
    }
}

void TrafficCar::Start() {
    serial_ = ++*serials;
    SetupRayOrigins();
    if (player) {
        tSystem = engine::Handle<TrafficSystem>(TrafficSystem::Instance());
        if (!tSystem)
            engine::LogError("The Traffic System was not found in the scene");
        else
            ActivateSelfDestructWhenAwayFromThePlayer();
    }
}

void TrafficCar::OnDestroy() {
    ReleaseBookings();
    if (tSystem) tSystem->RemoveCar(*this);
}

// Puts the car on atualWay and resets the state of any earlier drive. The ray origins come first
// because myReference is read further down, and the path and node must be settled before the first
// distance is measured.
void TrafficCar::Init() {
    SetupRayOrigins();
    timeStoped = Now();
    atualWayScript = atualWay ? atualWay->GetComponent<KVZWaypointsContainer>() : nullptr;
    myRigidbody = engine::Handle<engine::Rigidbody>(GetObject().GetComponent<engine::Rigidbody>());
    if (myRigidbody) myRigidbody->SetCenterOfMass(shiftCentre);
    DefineNewPath();
    // A car placed on a lane starts beyond its entry, so EntryBooking has nothing to ask for until
    // the next lane change.
    if (currentNode == 0) currentNode = 1;
    distanceToNode = glm::length(myReference->transform.Position() - GetNodePosition());
    // One drive step only, however often the car has been in the traffic before.
    CancelInvoke("MoveCar");
    InvokeRepeating("MoveCar", 0.0f, kStepSeconds, [this] { MoveCar(); });
    status = StatusCar::transitingNormally;
    // Lamps uses both indicator handles unchecked once this is true, so it needs the two of them.
    lightDirection = LightLeft && LightRight;
    toSignal = toSignalLeft = toSignalRight = false;
    brake = brake2 = 0;
    _avanceNode = glm::vec3(0.0f);
    ClearEntryWait();
    for (auto* lamp : {&BreakLight, &LightLeft, &LightRight})
        if (*lamp) (*lamp)->SetActive(false);
}

// The child count decides when the lane ends; positions are read through Node, which also takes
// the side into account.
void TrafficCar::DefineNewPath() {
    nodes.clear();
    if (atualWay)
        for (engine::Object* child : atualWay->Children())
            nodes.emplace_back(child);
    countWays = int(nodes.size());
}

glm::vec3 TrafficCar::GetNodePosition() const {
    if (!atualWayScript) return GetTransform().Position();
    return atualWayScript->Node(sideAtual, currentNode, 0.0f);
}

// True while a car turning across still has its turning point ahead, meaning it has not begun to
// cross. Other cars ask this to decide whether it can give up its bookings.
bool TrafficCar::Get_avanceNode() const {
    return currentNode == 0 && nodeSteerCarefully && !IsZero(_avanceNode);
}

void TrafficCar::Lamps() {
    if (lightDirection) {
        // Counting from zero, the test first holds on the seventeenth call, and then the lamps
        // change phase.
        if (++countTimeToSignal > kSignalCounts) {
            countTimeToSignal = 0;
            toSignal = !toSignal;
        }
        LightLeft->SetActive(toSignalLeft && toSignal);
        LightRight->SetActive(!toSignalLeft && toSignalRight && toSignal);
    } else {
        if (LightLeft) LightLeft->SetActive(false);
        if (LightRight) LightRight->SetActive(false);
    }
}

void TrafficCar::MoveCar() {
    // A bloked car stays as it was: its wheels keep the torque last set by ApplyWheels.
    if (status == StatusCar::bloked || !atualWayScript || !myRigidbody) return;
    Lamps();
    // Metres per second to km/h: 10 m/s gives 36.
    speed = glm::length(myRigidbody->Velocity()) * 3.6f;
    // Works with the distance measured at the end of the step before. It can change node or lane,
    // or close the road, so the status is tested again and the distance is taken afresh
    // afterwards.
    VerificaPoints();
    if (status == StatusCar::bloked) return;
    const engine::Transform& reference = myReference->transform;
    // Measured from a point ahead of the reference, so a larger curveAdjustment makes the car
    // switch to the next node earlier.
    glm::vec3 look =
        reference.Position() + reference.Forward() * (carSetting.curveAdjustment * 0.5f);
    distanceToNode = glm::length(look - GetNodePosition());

    glm::vec3 target;
    if (IsZero(_avanceNode)) {
        float pull = currentNode == 0 && nodeSteerCarefully ? kPullBack : 0.0f;
        target = atualWayScript->Node(sideAtual, currentNode, pull);
    } else {
        target = _avanceNode;
        // Once the turning point is reached it is cleared, so the next step aims at the entry
        // node, and Get_avanceNode turns false: the car no longer counts as waiting to turn.
        if (glm::length(reference.Position() - _avanceNode) < kTurnPointReach)
            _avanceNode = glm::vec3(0.0f);
    }
    relativeVector = GetTransform().InverseTransformPoint(target);
    float length = glm::length(relativeVector);
    // The sideways share of the direction sets the angle. A target 3 to the right and 4 ahead has
    // length 5, so with a maxSteerAngle of 40 the steer is 0.6 * 40 = 24. A target at the car
    // itself gives no direction, hence the length test.
    steer = length > 1e-4f ? relativeVector.x / length * carSetting.maxSteerAngle : 0.0f;

    // Between these checks brake can only rise, since the lines below take maxima; FixedRaycasts
    // is what lowers it again.
    if (++iRC >= kCheckEvery) {
        iRC = 0;
        EntryBooking();
        if (speed > kStandstill) status = StatusCar::transitingNormally;
        // With the booking refused and nothing ahead, brake2 alone holds the car and the rays are
        // skipped. The first check after the booking is granted casts them again and replaces the
        // leftover brake.
        if (brake2 > 0 && !behind)
            status = StatusCar::waitingForAnotherVehicleToPass;
        else
            brake = FixedRaycasts();
        if (speed >= kStandstill) {
            timeStoped = Now();
        } else if (Now() - timeStoped > kStuckSeconds) {
            // The step must end here, because Kill has already given the object back to the pool.
            Kill();
            return;
        }
    }
    brake = std::max(brake, brake2);
    if (BreakLight) BreakLight->SetActive(brake > 200.0f);
    // Braking grows with the excess and levels off at 10 km/h over. With a limit of 50, a speed of
    // 55 gives 100 + 900 * 0.5 = 550, and 60 or more gives 1000.
    if (speed > carSetting.limitSpeed)
        brake = std::max(brake,
                         100.0f + 900.0f * std::min(1.0f, (speed - carSetting.limitSpeed) / 10.0f));
    ApplyWheels();
}

// The drive goes to the front wheels only while nothing calls for the brake,
// so the motor never works against it.
void TrafficCar::ApplyWheels() {
    for (size_t i = 0; i < wCollider.size(); ++i) {
        engine::WheelCollider* w = wCollider[i].Get();
        if (!w) continue;
        w->motorTorque = 0;
        w->brakeTorque = brake > 0 ? carSetting.brakePower * brake : 0.0f;
        // The first two entries of wCollider must be the front wheels: they alone are driven and
        // steered.
        if (i < 2) {
            // Torque falls in a straight line from full at standstill to nothing at the limit, so
            // half the limit gives half the torque.
            if (brake <= 0)
                w->motorTorque = carSetting.carPower * 30.0f *
                                 (1.0f - std::clamp(speed / carSetting.limitSpeed, 0.0f, 1.0f));
            w->steerAngle = steer;
        }
        if (i < wheel.size() && wheel[i]) {
            glm::vec3 p;
            glm::quat q;
            w->GetWorldPose(p, q);
            wheel[i]->transform.SetPositionAndRotation(p, q);
        }
    }
    if (wheelsTransforms.backRight2 && wheelsTransforms.backLeft2 && wheelsTransforms.backRight) {
        glm::quat r = wheelsTransforms.backRight->transform.Rotation();
        wheelsTransforms.backRight2->transform.SetRotation(r);
        wheelsTransforms.backLeft2->transform.SetRotation(r);
    }
    // The turn is taken off the stored rest angle, not the current one, so it does not add up from
    // step to step.
    if (carSetting.carSteer)
        carSetting.carSteer->transform.SetLocalEulerAngles(
            {steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - steer});
}

bool TrafficCar::Moving() const {
    return speed >= kStandstill;
}

// Asks again at each check while the car heads for node 0, and turns a refusal into brake2. The
// own entry is booked first; a turn across then needs the whole crossing, or gives back what it
// got.
void TrafficCar::EntryBooking() {
    brake2 = 0;
    if (currentNode != 0) return;
    // Queuing behind something is not a refusal: no booking is tried and refusedSince_ is left
    // alone, so patience does not start to run here.
    if (behind) {
        brake2 = kBookingBrake;
        return;
    }
    if (Insistent()) ClaimCrossing();
    bool ok = atualWayScript->BookNodeZero(*this);
    if (ok && TurnsAcross()) {
        // A turn off a double one-way road meets no opposite lane, so that booking is left out.
        // The check changes nothing and comes before the booking, so a known refusal leaves no
        // half-booked crossing.
        ok = (nodeSteerCarefully2 || BookOppositeEntry()) &&
             CheckBookAllPathOptions(myOldWayScript, myOldSideAtual) &&
             BookAllPathOptions(myOldWayScript, myOldSideAtual, true);
        if (!ok) GiveUpCrossing();
    }
    if (ok) {
        letIn_ = true;
        return;
    }
    brake2 = kBookingBrake;
    // Only the first refusal is timed. A later grant does not reset it; ClearEntryWait does, on
    // passing the entry or changing lane.
    if (refusedSince_ < 0) refusedSince_ = Now();
}

bool TrafficCar::TurnsAcross() const {
    const bool fromTwoWay = myOldWayScript && !myOldWayScript->oneway;
    return (nodeSteerCarefully && fromTwoWay) || nodeSteerCarefully2;
}

bool TrafficCar::Insistent() const {
    return currentNode == 0 && refusedSince_ >= 0 && Now() - refusedSince_ >= kPatience;
}

// Gives waiting cars a strict order, so two of them cannot both go first: patience run out, then
// the earlier refusal, then the lower serial. Of two insistent cars refused at 10 and 12 seconds,
// the first goes.
bool TrafficCar::GoesBefore(const TrafficCar& other) const {
    if (!Insistent()) return false;
    if (!other.Insistent()) return true;
    if (refusedSince_ != other.refusedSince_) return refusedSince_ < other.refusedSince_;
    return serial_ < other.serial_;
}

// Two kinds of holder can lose an entry: one still waiting at its turning point, to whoever asks,
// and one standing still, to a car whose patience has run out. A holder that goes before this car
// keeps it.
bool TrafficCar::MayTakeOver(const TrafficCar* holder) const {
    if (!holder || holder == this || holder->GoesBefore(*this)) return false;
    return holder->Get_avanceNode() || (Insistent() && !holder->Moving());
}

// Everything it will drive over: its own entry and, turning across, the way
// out opposite its lane and every entry the lane it leaves leads to.
void TrafficCar::ClaimCrossing() {
    atualWayScript->ClaimNodeZero(sideAtual, *this);
    if (!TurnsAcross()) return;
    if (!nodeSteerCarefully2) myOldWayScript->ClaimNodeZero(1 - myOldSideAtual, *this);
    // A single one-way road keeps its links under side 1 whichever side the car drove on; the same
    // choice is made wherever the next lanes are looked up.
    const int end = myOldWayScript->IsOneWaySingle() ? 1 : myOldSideAtual;
    const auto& ways = myOldWayScript->NextWays(end);
    const auto& sides = myOldWayScript->NextSides(end);
    for (size_t k = 0; k < ways.size(); ++k)
        if (ways[k]) ways[k]->ClaimNodeZero(sides[k], *this);
}

void TrafficCar::ClearEntryWait() {
    refusedSince_ = -1;
    letIn_ = false;
}

// The opposite entry yields as the path options do: a car that waits to turn
// across, with its turning point ahead, gives it up to another that asks.
bool TrafficCar::BookOppositeEntry() {
    if (!myOldWayScript) return true;
    const int side = 1 - myOldSideAtual;
    engine::Object* holder = myOldWayScript->GetNodeZeroCar(side);
    // A holder without a TrafficCar gives null here, and MayTakeOver then refuses to displace it.
    const TrafficCar* other = holder ? holder->GetComponent<TrafficCar>() : nullptr;
    return myOldWayScript->SetNodeZero(side, myOldWay.Get(), &GetObject(), MayTakeOver(other));
}

// A car that cannot book the whole crossing holds none of it but its own
// entry: two cars turning across, each holding a part the other needs, would
// otherwise wait for each other for good.
void TrafficCar::GiveUpCrossing() {
    if (!myOldWayScript) return;
    engine::Object* self = &GetObject();
    // The lane being entered was picked from this same list of next lanes, so without this test
    // the loop would release the car's own entry as well.
    auto mine = [this](const KVZWaypointsContainer* road, int side) {
        return road == atualWayScript && side == sideAtual;
    };
    if (!mine(myOldWayScript, 1 - myOldSideAtual))
        myOldWayScript->UnSetNodeZero(1 - myOldSideAtual, self, false);
    const int end = myOldWayScript->IsOneWaySingle() ? 1 : myOldSideAtual;
    const auto& ways = myOldWayScript->NextWays(end);
    const auto& sides = myOldWayScript->NextSides(end);
    for (size_t k = 0; k < ways.size(); ++k)
        if (ways[k] && !mine(ways[k], sides[k])) ways[k]->UnSetNodeZero(sides[k], self, false);
}

void TrafficCar::VerificaPoints() {
    if (distanceToNode >= kNodeReach) return;
    if (currentNode < countWays - 1) {
        // Passing the entry frees it and, after a turn across, the rest of the crossing. The flags
        // are cleared last because they tell which bookings were made.
        if (currentNode == 0) {
            atualWayScript->UnSetNodeZero(sideAtual, &GetObject(), false);
            status = StatusCar::transitingNormally;
            if ((nodeSteerCarefully || nodeSteerCarefully2) && myOldWayScript) {
                myOldWayScript->UnSetNodeZero(1 - myOldSideAtual, &GetObject(), false);
                BookAllPathOptions(myOldWayScript, myOldSideAtual, false);
            }
            nodeSteerCarefully = nodeSteerCarefully2 = false;
            toSignalLeft = toSignalRight = false;
            ClearEntryWait();
        }
        currentNode += 1;
        return;
    }
    // The end of the lane: on to the next one.
    KVZWaypointsContainer* from = atualWayScript;
    const int end = from->IsOneWaySingle() ? 1 : sideAtual;
    const auto& ways = from->NextWays(end);
    // A single way on that is itself closed counts as a dead end too, so closure works its way
    // back along a chain of roads.
    if (ways.empty() || (ways.size() == 1 && ways[0]->bloked)) {
        // Only the road that leads into the dead end is closed with it; the
        // road before this one has other ways on.
        from->bloked = true;
        brake = kDeadEndBrake;
        status = StatusCar::bloked;
        // MoveCar returns as soon as it sees the status, so the brake has to reach the wheels from
        // here.
        ApplyWheels();
        return;
    }
    // The lane being left is stored before TestWay, which chooses from its links and overwrites
    // atualWay, atualWayScript and sideAtual. DefineNewPath must follow, as it reads the new
    // atualWay.
    myOldWay = atualWay;
    myOldSideAtual = sideAtual;
    myOldWayScript = from;
    TestWay();
    DefineNewPath();
    currentNode = 0;
    ClearEntryWait();

    // Straight ahead is 0 and right is 90. An entry 10 to the right and 10 ahead lies at 45 and is
    // a right turn; less than 20 degrees to either side counts as straight on.
    float a = GetAngulo(GetTransform(), atualWayScript->Node(sideAtual, 0, 0.0f));
    bool right = a > 20 && a<90, left = a> 270 && a < 340;
    nodeSteerCarefully = nodeSteerCarefully2 = false;
    if (from->oneway) {
        // On a double one-way road, a right turn from side 0 or a left turn from side 1 needs
        // care; a single one-way road sets neither flag.
        if (from->doubleLine)
            nodeSteerCarefully2 = (right && myOldSideAtual == 0) || (left && myOldSideAtual == 1);
    } else {
        nodeSteerCarefully = atualWayScript->rightHand == 0 ? left : right;
    }
    if (lightDirection) {
        toSignalLeft = left;
        toSignalRight = right;
    }
    if (nodeSteerCarefully)
        _avanceNode = from->AvanceNode(myOldSideAtual, from->GetTotalNodes(), kTurnPointAhead);
}

// Keeps a random choice if it is the only way or is open, free and no careful turn. Otherwise the
// first open way with free length wins, then the one with the longest free stretch: of 12 and 29
// metres, 29. If every way is closed the random choice stands. The caller has made sure there is
// at least one way.
void TrafficCar::TestWay() {
    KVZWaypointsContainer* from = myOldWayScript;
    const int end = from->IsOneWaySingle() ? 1 : myOldSideAtual;
    const auto& ways = from->NextWays(end);
    const auto& sides = from->NextSides(end);
    const int n = int(ways.size());
    int pick = engine::Random::Range(0, n);
    if (n > 1 && (CheckStoped(pick) || VerifyTraffic(pick, kFreeLength) < kFreeLength ||
                  VerifyNodeSteerCarefully2(pick))) {
        int freeWay = -1, longest = -1;
        float best = -1;
        for (int i = 0; i < n && freeWay < 0; ++i) {
            if (CheckStoped(i)) continue;
            float free = VerifyTraffic(i, kFreeLength);
            if (free >= kFreeLength)
                freeWay = i;
            else if (free > best)
                best = free, longest = i;
        }
        if (freeWay >= 0)
            pick = freeWay;
        else if (longest >= 0)
            pick = longest;
    }
    atualWayScript = ways[size_t(pick)];
    sideAtual = sides[size_t(pick)];
    atualWay = engine::Handle<engine::Object>(&atualWayScript->GetObject());
}

bool TrafficCar::CheckStoped(int way) const {
    const int end = myOldWayScript->IsOneWaySingle() ? 1 : myOldSideAtual;
    return myOldWayScript->NextWays(end)[size_t(way)]->bloked;
}

glm::vec3 TrafficCar::GetNodeNextWay(int way, int node) const {
    const int end = myOldWayScript->IsOneWaySingle() ? 1 : myOldSideAtual;
    KVZWaypointsContainer* road = myOldWayScript->NextWays(end)[size_t(way)];
    return road->Node(myOldWayScript->NextSides(end)[size_t(way)], node, 0.0f);
}

// Returns how many metres of the candidate lane are free, looking from its entry towards node 1.
// The first hit outside this car decides, and anything but a traffic car counts as free. With mts
// at 30, a car doing 8 km/h or more gives 29, just short of free, while a slower one 12 metres in
// gives 12.
float TrafficCar::VerifyTraffic(int way, float mts) const {
    glm::vec3 a = GetNodeNextWay(way, 0) + glm::vec3(0, 0.5f, 0);
    glm::vec3 b = GetNodeNextWay(way, 1) + glm::vec3(0, 0.5f, 0);
    glm::vec3 d = b - a;
    // Entry and next node at one point give no direction to normalize.
    if (glm::length(d) < 1e-4f) return mts;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             a, glm::normalize(d), mts, engine::Physics::kAllLayers, false)) {
        engine::Object& object = hit.collider->GetObject();
        const TrafficCar* car = object.GetComponentInParent<TrafficCar>();
        if (car == this) continue;
        if (!car) return mts;
        return car->speed >= 8.0f ? mts - 1.0f : hit.distance;
    }
    return mts;
}

// The same angle test VerificaPoints makes after a change of lane, made here for a lane not yet
// chosen.
bool TrafficCar::VerifyNodeSteerCarefully2(int way) const {
    if (!myOldWayScript->oneway || !myOldWayScript->doubleLine) return false;
    float a = GetAngulo(GetTransform(), GetNodeNextWay(way, 0));
    bool right = a > 20 && a<90, left = a> 270 && a < 340;
    return (right && myOldSideAtual == 0) || (left && myOldSideAtual == 1);
}

bool TrafficCar::CheckBookAllPathOptions(KVZWaypointsContainer* road, int side) const {
    if (!road) return true;
    const int end = road->IsOneWaySingle() ? 1 : side;
    const auto& ways = road->NextWays(end);
    for (size_t k = 0; k < ways.size(); ++k) {
        KVZWaypointsContainer* next = ways[k];
        if (!next) {
            engine::LogWarning("wScript Error");
            continue;
        }
        int nextSide = road->NextSides(end)[k];
        engine::Object* holder = next->GetNodeZeroCar(nextSide);
        if (!holder || holder == &GetObject()) continue;
        // An entry booked by a car from the same lane is no obstacle, since that car is not cross
        // traffic to this one.
        if (next->GetNodeZeroWay(nextSide) == myOldWay.Get()) continue;
        const TrafficCar* other = holder->GetComponent<TrafficCar>();
        // Priority is tested before the two exceptions below, so even a car waiting to turn blocks
        // this one if it goes before it. After that, two cars both still waiting to turn may pass,
        // as may an insistent car where MayTakeOver allows it.
        if (other && other->GoesBefore(*this)) return false;
        const bool bothTurning = Get_avanceNode() && other && other->Get_avanceNode();
        if (!bothTurning && !(Insistent() && MayTakeOver(other))) return false;
    }
    return true;
}

// Books or releases the entries the lane leads to. Booking stops at the first refusal and keeps
// those already made, so the caller must follow a false with GiveUpCrossing.
bool TrafficCar::BookAllPathOptions(KVZWaypointsContainer* road, int side, bool book) {
    if (!road) return true;
    const int end = road->IsOneWaySingle() ? 1 : side;
    const auto& ways = road->NextWays(end);
    for (size_t k = 0; k < ways.size(); ++k) {
        KVZWaypointsContainer* next = ways[k];
        if (!next) continue;
        int nextSide = road->NextSides(end)[k];
        if (!book) {
            next->UnSetNodeZero(nextSide, &GetObject(), false);
            continue;
        }
        engine::Object* holder = next->GetNodeZeroCar(nextSide);
        const TrafficCar* other = holder ? holder->GetComponent<TrafficCar>() : nullptr;
        if (!next->SetNodeZero(nextSide, &road->GetObject(), &GetObject(), MayTakeOver(other)))
            return false;
    }
    return true;
}

// Goes through all roads and both sides, because a turn across leaves bookings on roads other than
// the current one.
void TrafficCar::ReleaseBookings() {
    engine::World* world = &GetWorld();
    if (!world) return;
    const std::vector<KVZWaypointsContainer*> roads =
        tSystem ? tSystem->Roads() : world->FindObjectsOfType<KVZWaypointsContainer>();
    for (KVZWaypointsContainer* road : roads)
        for (int side = 0; side < 2; ++side)
            road->UnSetNodeZero(side, &GetObject(), false);
}

float TrafficCar::FixedRaycasts() {
    const float range = speed < 3.0f ? 4.0f : 6.0f;
    // The origins turn with the steering, so the rays look into the curve the car is about to
    // drive.
    for (auto* origin : {&mRayC1, &mRayC2})
        (*origin)->transform.SetLocalEulerAngles({0, steer, 0});
    const glm::vec3 left = mRayC1->transform.Position(), right = mRayC2->transform.Position();
    const glm::vec3 forward = mRayC1->transform.Forward();
    const unsigned mask = Consts::Masks::TrafficCarsPathFinder();
    behind = {};
    float distance = 0;
    // The middle is looked along first, and the first origin with a valid hit ends the search, so
    // the distance may not be the shortest of the three.
    for (glm::vec3 origin : {(left + right) * 0.5f, left, right}) {
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, forward, range, mask)) {
            if (hit.distance <= 0.0f) continue;
            engine::Object& object = hit.collider->GetObject();
            if (object.GetComponentInParent<TrafficCar>() == this) continue;
            // A stop line halts the traffic coming in towards its crossing, not
            // a car that turns out past it.
            if (object.name == "Stop" && glm::dot(object.transform.Forward(), forward) > 0.0f)
                continue;
            behind = engine::Handle<engine::Object>(&object);
            distance = hit.distance;
            break;
        }
        if (behind) break;
    }
    if (!behind) return 0.0f;
    const bool settled = status == StatusCar::waitingForAnotherVehicleToPass ||
                         status == StatusCar::stoppedAtTrafficLights ||
                         status == StatusCar::Undefined;
    if (speed < kStandstill && !settled) {
        if (behind->name == "Stop") {
            status = StatusCar::stoppedAtTrafficLights;
        } else if (const TrafficCar* other = behind->GetComponentInParent<TrafficCar>()) {
            // A standing car takes over the reason of the one in front, so a whole queue at a
            // light ends up as stoppedAtTrafficLights and is spared the removal of standing cars
            // in SelfDestructWhenAwayFromThePlayer.
            status = other->status == StatusCar::waitingForAnotherVehicleToPass ||
                             other->status == StatusCar::stoppedAtTrafficLights
                         ? other->status
                         : StatusCar::Undefined;
        }
    }
    // Very near or almost standing, the car gets full brake. Otherwise it grows with speed and
    // nearness: 36 km/h at 6 metres gives 216 * 36 / 6 = 1296, and at 3 metres 2592.
    if (distance < 1.0f || speed < 0.5f) return 20000.0f;
    return 216.0f * speed / distance;
}

float TrafficCar::GetAngulo(const engine::Transform& origin, const glm::vec3& target) const {
    glm::vec3 local = origin.InverseTransformPoint(target);
    float a = std::atan2(local.x, local.z) * 57.2957795f;
    // Brings the result into 0 to 360, as the left-turn tests expect: 10 to the left and 10 ahead
    // is -45, returned as 315.
    return a < 0 ? a + 360.0f : a;
}

// Looks along a line one metre above both positions. The first hit outside this car decides: the
// target is seen if both have the same topmost parent, so a hit on any part of it counts. No hit
// also means seen.
bool TrafficCar::InTheFieldOfVision(const glm::vec3& source, const engine::Object& target) const {
    glm::vec3 a = source + glm::vec3(0, 1, 0);
    glm::vec3 b = target.transform.Position() + glm::vec3(0, 1, 0);
    glm::vec3 d = b - a;
    float length = glm::length(d);
    if (length < 1e-3f) return true;
    const engine::Object* root = &target;
    while (root->Parent())
        root = root->Parent();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(a, d / length, length, engine::Physics::kAllLayers, false)) {
        const engine::Object& object = hit.collider->GetObject();
        if (object.GetComponentInParent<TrafficCar>() == this) continue;
        const engine::Object* top = &object;
        while (top->Parent())
            top = top->Parent();
        return top == root;
    }
    return true;
}

void TrafficCar::ActivateSelfDestructWhenAwayFromThePlayer() {
    // The flag keeps the check from being scheduled twice; Kill clears it along with the timer.
    if (_selfDestructRepeating || !tSystem || !player) return;
    _selfDestructRepeating = true;
    if (distanceToSelfDestroy == 0) distanceToSelfDestroy = 200.0f;
    InvokeRepeating("SelfDestructWhenAwayFromThePlayer", kRemovalSeconds, kRemovalSeconds,
                    [this] { SelfDestructWhenAwayFromThePlayer(); });
}

void TrafficCar::SelfDestructWhenAwayFromThePlayer() {
    if (!player) return;
    const glm::vec3 here = GetTransform().Position();
    // A car standing for over 30 seconds is removed even in the player's sight, unless it waits at
    // a light.
    if (speed < kStandstill && status != StatusCar::stoppedAtTrafficLights &&
        Now() - timeStoped > 30.0f && InTheFieldOfVision(here, *player)) {
        Kill();
        return;
    }
    if (glm::length(player->transform.Position() - here) >= distanceToSelfDestroy &&
        !InTheFieldOfVision(here, *player)) {
        // Takes two checks in a row, far away and unseen; one check that finds the car near or in
        // view sets the count back to zero.
        if (++countC >= 2) Kill();
        return;
    }
    countC = 0;
}

// Takes the car out of the traffic and clears what a reused car must not carry over. Bookings go
// while tSystem can still supply the road list, and the push to the pool comes last, when nothing
// more touches the object.
void TrafficCar::Kill() {
    CancelInvoke("SelfDestructWhenAwayFromThePlayer");
    CancelInvoke("MoveCar");
    _selfDestructRepeating = false;
    ReleaseBookings();
    countC = 0;
    nodeSteerCarefully = nodeSteerCarefully2 = false;
    _avanceNode = glm::vec3(0.0f);
    ClearEntryWait();
    myOldWayScript = nullptr;
    myOldWay = {};
    for (auto& w : wCollider)
        if (w) w->motorTorque = 0, w->brakeTorque = 0;
    if (tSystem) {
        tSystem->nVehicles -= 1;
        tSystem->RemoveCar(*this);
    }
    GameObjectPool::PushBackGameObject(&GetObject());
}
