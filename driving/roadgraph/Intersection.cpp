/*
 * Steers vehicles through a junction by writing their status as they enter and leave its trigger
 * volume. With lights, a vehicle on a red segment stops and queues until a delayed MoveQueue finds
 * its segment no longer red. Without lights, arrivals either cross or queue, and each departure
 * may release the head of the queue. Two kinds of driver are served, and the static helpers hide
 * the difference from the rest.
 */
#include "driving/roadgraph/Intersection.h"

#include <algorithm>

#include "control/ai/TrafficAIControl.h"
#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficAI.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"

namespace TrafficSimulation {
namespace {
constexpr double kSettleSeconds = 0.5;  // entries this soon after the scene loaded are ignored

// A null segment is in no list, so a vehicle whose segment is unknown counts as neither on red nor
// on a priority road.
bool InList(const std::vector<engine::Handle<Segment>>& list, const Segment* segment) {
    return segment && std::any_of(list.begin(), list.end(),
                                  [segment](const auto& s) { return s.Get() == segment; });
}

}  // namespace

// Searches the parents too, as a collider may sit on a child of the vehicle. Null for anything
// else that touches the volume, which the trigger handlers then ignore.
engine::Component* Intersection::VehicleOf(engine::Collider& collider) {
    engine::Object& object = collider.GetObject();
    if (auto* graph = object.GetComponentInParent<TrafficAI>()) return graph;
    return object.GetComponentInParent<Tovr::TrafficAIControl>();
}

Status Intersection::StatusOf(const engine::Component& vehicle) {
    if (auto* graph = dynamic_cast<const TrafficAI*>(&vehicle)) return graph->vehicleStatus;
    if (auto* kit = dynamic_cast<const Tovr::TrafficAIControl*>(&vehicle))
        return kit->vehicleStatus;
    return Status::Move;
}

void Intersection::SetStatus(engine::Component& vehicle, Status status) {
    if (auto* graph = dynamic_cast<TrafficAI*>(&vehicle)) graph->vehicleStatus = status;
    if (auto* kit = dynamic_cast<Tovr::TrafficAIControl*>(&vehicle)) kit->vehicleStatus = status;
}

// The graph's own driver returns its segment directly, while the other driver's answer has to be
// looked up in the traffic system. Without a system the result is null.
Segment* Intersection::SegmentOf(engine::Component& vehicle) const {
    if (auto* graph = dynamic_cast<TrafficAI*>(&vehicle)) return graph->GetSegmentVehicleIsIn();
    auto* kit = dynamic_cast<Tovr::TrafficAIControl*>(&vehicle);
    return kit && _trafficSystem ? _trafficSystem->SegmentAt(kit->GetSegmentVehicleIsIn())
                                 : nullptr;
}

// The queues are not listed: they are run-time state that Start empties.
void Intersection::Fields(engine::FieldList& field) {
    field("intersectionType", intersectionType);
    field("id", id);
    field("prioritySegments", prioritySegments);
    field("lightsNbr1", lightsNbr1);
    field("lightsNbr2", lightsNbr2);
    field("lightsDuration", lightsDuration);
    field("orangeLightDuration", orangeLightDuration);
    field("currentRedLightsGroup", currentRedLightsGroup);
}

void Intersection::Start() {
    _vehiclesQueue.clear();
    _vehiclesInIntersection.clear();
    _trafficSystem = GetObject().GetComponentInParent<TrafficSystem>();
    _startTime = engine::Time::time;
    if (intersectionType == IntersectionType::Controlled) {
        // An uncontrolled junction sets no timer and changes only when vehicles enter or leave.
        InvokeRepeating("SwitchLights", lightsDuration, lightsDuration, [this] { SwitchLights(); });
    }
}

// The red group changes at once, but the waiting queue goes only after the orange time. With the
// default values the first switch comes at 8 s, the queue moves at 10 s and the next switch is at
// 16 s. Vehicles arriving in between are already judged by the new group.
void Intersection::SwitchLights() {
    currentRedLightsGroup = currentRedLightsGroup == 1 ? 2 : 1;
    Invoke("MoveQueue", orangeLightDuration, [this] { MoveQueue(); });
}

// Goes through the whole queue, so all vehicles off the red segments start together. Those still
// on red keep their order, and entries whose vehicle is gone are dropped.
void Intersection::MoveQueue() {
    Vehicles still;
    for (auto& entry : _vehiclesQueue) {
        engine::Component* vehicle = entry.second.Get();
        if (!vehicle) continue;
        if (OnRedSegment(*vehicle)) {
            still.push_back(entry);
        } else {
            SetStatus(*vehicle, Status::Move);
        }
    }
    _vehiclesQueue = std::move(still);
}

// Any group value other than 1 is read as group 2.
bool Intersection::OnRedSegment(engine::Component& vehicle) const {
    const auto& red = currentRedLightsGroup == 1 ? lightsNbr1 : lightsNbr2;
    return InList(red, SegmentOf(vehicle));
}

bool Intersection::Contains(const Vehicles& vehicles, const engine::Component* vehicle) {
    return std::any_of(vehicles.begin(), vehicles.end(),
                       [vehicle](const auto& entry) { return entry.second.Get() == vehicle; });
}

// Drops expired entries along with the given vehicle, so what remains is live.
void Intersection::Remove(Vehicles& vehicles, const engine::Component* vehicle) {
    std::erase_if(vehicles, [vehicle](const auto& entry) {
        return !entry.second || entry.second.Get() == vehicle;
    });
}

bool Intersection::IsQueued(const engine::Component* vehicle) const {
    return Contains(_vehiclesQueue, vehicle);
}

void Intersection::OnTriggerEnter(engine::Collider& other) {
    if (engine::Component* vehicle = VehicleOf(other)) VehicleEntered(*vehicle);
}

void Intersection::OnTriggerExit(engine::Collider& other) {
    if (engine::Component* vehicle = VehicleOf(other)) VehicleLeft(*vehicle);
}

void Intersection::VehicleEntered(engine::Component& vehicle) {
    // A vehicle may have several colliders, each raising its own event; one already listed keeps
    // its place and status.
    if (Contains(_vehiclesQueue, &vehicle) || Contains(_vehiclesInIntersection, &vehicle)) return;
    // If the scene started at 10.0 s, an entry at 10.4 s is ignored and one at 10.5 s counts.
    if (engine::Time::time - _startTime < kSettleSeconds) return;
    // A vehicle that faces away from the centre is leaving (or was pushed
    // back out): it is no new arrival, and stopping it there would hold the
    // junction for good.
    const glm::vec3 toCentre = GetTransform().Position() - vehicle.GetTransform().Position();
    if (glm::dot(toCentre, vehicle.GetTransform().Forward()) < 0.0f) return;
    const std::pair entry{static_cast<const engine::Object*>(&vehicle.GetObject()),
                          engine::Handle<engine::Component>(&vehicle)};
    if (intersectionType == IntersectionType::Controlled) {
        if (OnRedSegment(vehicle)) {
            SetStatus(vehicle, Status::Stop);
            _vehiclesQueue.push_back(entry);
        } else {
            // A vehicle let through at the lights joins no list, so CrossingCount stays at 0 for
            // controlled junctions.
            SetStatus(vehicle, Status::Move);
        }
        return;
    }
    const bool priority = InList(prioritySegments, SegmentOf(vehicle));
    // Expired entries must go before the test for emptiness, or a vanished vehicle would keep
    // later arrivals waiting.
    std::erase_if(_vehiclesQueue, [](const auto& e) { return !e.second; });
    std::erase_if(_vehiclesInIntersection, [](const auto& e) { return !e.second; });
    // A priority vehicle goes in even while others cross; any other needs both lists empty.
    if (priority || (_vehiclesQueue.empty() && _vehiclesInIntersection.empty())) {
        SetStatus(vehicle, Status::SlowDown);
        _vehiclesInIntersection.push_back(entry);
    } else {
        SetStatus(vehicle, Status::Stop);
        _vehiclesQueue.push_back(entry);
    }
}

void Intersection::VehicleLeft(engine::Component& vehicle) {
    SetStatus(vehicle, Status::Move);
    if (intersectionType == IntersectionType::Controlled) return;
    Remove(_vehiclesQueue, &vehicle);
    Remove(_vehiclesInIntersection, &vehicle);
    // Say A, B and C arrive in turn without priority: A crosses while B and C queue. When A
    // leaves, B may move but stays in the queue until it leaves too, which keeps newcomers
    // waiting; only then is C released.
    if (!_vehiclesQueue.empty() && _vehiclesInIntersection.empty()) {
        if (engine::Component* first = _vehiclesQueue.front().second.Get()) {
            SetStatus(*first, Status::Move);
        }
    }
}

void Intersection::SaveIntersectionStatus() {
    memVehiclesQueue = _vehiclesQueue;
    memVehiclesInIntersection = _vehiclesInIntersection;
    // Starts afresh, so a later save replaces the earlier statuses. They are kept by object, which
    // is how the resume matches them.
    memStatuses.clear();
    for (const Vehicles* list : {&_vehiclesQueue, &_vehiclesInIntersection})
        for (const auto& [object, vehicle] : *list)
            if (vehicle) memStatuses.emplace_back(object, StatusOf(*vehicle));
}

// Restores the status of vehicles that are listed now and were listed at the save. One that came
// in since then keeps the status it has.
void Intersection::ResumeIntersectionStatus() {
    for (const Vehicles* list : {&_vehiclesQueue, &_vehiclesInIntersection}) {
        for (const auto& [object, vehicle] : *list) {
            if (!vehicle) continue;
            for (const auto& [saved, status] : memStatuses)
                if (saved == object) SetStatus(*vehicle, status);
        }
    }
}

}  // namespace TrafficSimulation
