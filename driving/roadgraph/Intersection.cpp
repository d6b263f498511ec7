#include "driving/roadgraph/Intersection.h"

#include <algorithm>

#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficAI.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"

namespace TrafficSimulation {
namespace {
constexpr double kSettleSeconds = 0.5;  // entries this soon after the scene loaded are ignored

bool InList(const std::vector<engine::Handle<Segment>>& list, const Segment* segment) {
    return segment && std::any_of(list.begin(), list.end(),
                                  [segment](const auto& s) { return s.Get() == segment; });
}

TrafficAI* VehicleOf(engine::Collider& collider) {
    return collider.GetObject().GetComponentInParent<TrafficAI>();
}
}  // namespace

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
        InvokeRepeating("SwitchLights", lightsDuration, lightsDuration, [this] { SwitchLights(); });
    }
}

void Intersection::SwitchLights() {
    currentRedLightsGroup = currentRedLightsGroup == 1 ? 2 : 1;
    Invoke("MoveQueue", orangeLightDuration, [this] { MoveQueue(); });
}

void Intersection::MoveQueue() {
    Vehicles still;
    for (auto& entry : _vehiclesQueue) {
        TrafficAI* vehicle = entry.second.Get();
        if (!vehicle) continue;
        if (OnRedSegment(*vehicle)) {
            still.push_back(entry);
        } else {
            vehicle->vehicleStatus = Status::Move;
        }
    }
    _vehiclesQueue = std::move(still);
}

bool Intersection::OnRedSegment(TrafficAI& vehicle) const {
    const auto& red = currentRedLightsGroup == 1 ? lightsNbr1 : lightsNbr2;
    return InList(red, vehicle.GetSegmentVehicleIsIn());
}

bool Intersection::Contains(const Vehicles& vehicles, const TrafficAI* vehicle) {
    return std::any_of(vehicles.begin(), vehicles.end(),
                       [vehicle](const auto& entry) { return entry.second.Get() == vehicle; });
}

void Intersection::Remove(Vehicles& vehicles, const TrafficAI* vehicle) {
    std::erase_if(vehicles, [vehicle](const auto& entry) {
        return !entry.second || entry.second.Get() == vehicle;
    });
}

bool Intersection::IsQueued(const TrafficAI* vehicle) const {
    return Contains(_vehiclesQueue, vehicle);
}

void Intersection::OnTriggerEnter(engine::Collider& other) {
    if (TrafficAI* vehicle = VehicleOf(other)) VehicleEntered(*vehicle);
}

void Intersection::OnTriggerExit(engine::Collider& other) {
    if (TrafficAI* vehicle = VehicleOf(other)) VehicleLeft(*vehicle);
}

void Intersection::VehicleEntered(TrafficAI& vehicle) {
    if (Contains(_vehiclesQueue, &vehicle) || Contains(_vehiclesInIntersection, &vehicle)) return;
    if (engine::Time::time - _startTime < kSettleSeconds) return;
    // A vehicle that faces away from the centre is leaving (or was pushed
    // back out): it is no new arrival, and stopping it there would hold the
    // junction for good.
    const glm::vec3 toCentre = GetTransform().Position() - vehicle.GetTransform().Position();
    if (glm::dot(toCentre, vehicle.GetTransform().Forward()) < 0.0f) return;
    const std::pair entry{&vehicle.GetObject(), engine::Handle<TrafficAI>(&vehicle)};
    if (intersectionType == IntersectionType::Controlled) {
        if (OnRedSegment(vehicle)) {
            vehicle.vehicleStatus = Status::Stop;
            _vehiclesQueue.push_back(entry);
        } else {
            vehicle.vehicleStatus = Status::Move;
        }
        return;
    }
    const bool priority = InList(prioritySegments, vehicle.GetSegmentVehicleIsIn());
    std::erase_if(_vehiclesQueue, [](const auto& e) { return !e.second; });
    std::erase_if(_vehiclesInIntersection, [](const auto& e) { return !e.second; });
    if (priority || (_vehiclesQueue.empty() && _vehiclesInIntersection.empty())) {
        vehicle.vehicleStatus = Status::SlowDown;
        _vehiclesInIntersection.push_back(entry);
    } else {
        vehicle.vehicleStatus = Status::Stop;
        _vehiclesQueue.push_back(entry);
    }
}

void Intersection::VehicleLeft(TrafficAI& vehicle) {
    vehicle.vehicleStatus = Status::Move;
    if (intersectionType == IntersectionType::Controlled) return;
    Remove(_vehiclesQueue, &vehicle);
    Remove(_vehiclesInIntersection, &vehicle);
    if (!_vehiclesQueue.empty() && _vehiclesInIntersection.empty()) {
        if (TrafficAI* first = _vehiclesQueue.front().second.Get())
            first->vehicleStatus = Status::Move;
    }
}

void Intersection::SaveIntersectionStatus() {
    memVehiclesQueue = _vehiclesQueue;
    memVehiclesInIntersection = _vehiclesInIntersection;
    memStatuses.clear();
    for (const Vehicles* list : {&_vehiclesQueue, &_vehiclesInIntersection})
        for (const auto& [object, vehicle] : *list)
            if (vehicle) memStatuses.emplace_back(object, vehicle->vehicleStatus);
}

void Intersection::ResumeIntersectionStatus() {
    for (const Vehicles* list : {&_vehiclesQueue, &_vehiclesInIntersection}) {
        for (const auto& [object, vehicle] : *list) {
            if (!vehicle) continue;
            for (const auto& [saved, status] : memStatuses)
                if (saved == object) vehicle->vehicleStatus = status;
        }
    }
}

}  // namespace TrafficSimulation
