/*
 * Moves a vehicle to a usable road point and then raises its OnReset. The common strategy sorts
 * its points by distance and hands a copy to a coroutine that tests them one after another,
 * waiting a frame after each busy one. The race strategy decides within the call, walking back
 * from the last point passed to the start. Both share PointIsBusy, whose layerMask each
 * constructor sets, and fall back on ResetOnCurrentPos.
 */
#include "vehicle/reset/Resetter.h"

#include <algorithm>
#include <array>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/core/VehicleController.h"

namespace {

constexpr float kBusyRadius = 2.5f;  // metres
constexpr int kOverlapBuffer = 8;

// The arguments are taken by value because the routine lives on after the call that started it.
// The resetter is a plain pointer, so it has to live as long as the search.
engine::Routine SearchAndReset(engine::Handle<Tovr::VehicleController> vehicle,
                               std::vector<engine::Handle<engine::Object>> sorted,
                               CommonResetter* resetter) {
    for (auto& point : sorted) {
        // The vehicle may have been destroyed during the frame just waited, so its handle is
        // tested on each pass and again after the loop.
        if (!vehicle) co_return;
        if (!point) continue;
        if (!resetter->PointIsBusy(*point)) {
            vehicle->ResetToRoad(point->transform.Position(), point->transform.Rotation());
            vehicle->Events().OnReset();
            co_return;
        }
        // Only a busy point costs a frame; a point that no longer exists is skipped at once.
        co_await engine::NextFrame{};
    }
    if (!vehicle) co_return;
    engine::LogWarning("[CommonResetter::ResetToRoad] No free road point; righting {} in place",
                       vehicle->GetObject().name);
    resetter->ResetOnCurrentPos();
}

}  // namespace

void Resetter::ResetOnCurrentPos() {
    vehicleController->ResetOnCurrentPos();
    vehicleController->Events().OnReset();
}

// Without a physics system or with an empty mask, every point counts as free. The vehicle's own
// body is left out, so a car standing on a point does not block it for itself.
bool Resetter::PointIsBusy(const engine::Object& point) const {
    if (!engine::PhysicsSystem::Get() || layerMask == 0) return false;
    const engine::Rigidbody* own = vehicleController->RB();
    for (auto* collider : engine::Physics::OverlapSphere(point.transform.Position(), kBusyRadius,
                                                         layerMask, kOverlapBuffer))
        if (!collider->IsTrigger && collider->AttachedRigidbody() != own) return true;
    return false;
}

void Resetter::ResetTo(const engine::Object& point) {
    vehicleController->ResetToRoad(point.transform.Position(), point.transform.Rotation());
    vehicleController->Events().OnReset();
}

CommonResetter::CommonResetter(Tovr::VehicleController& vehicle) : Resetter(vehicle) {
    layerMask = engine::Layers::Mask({"Traffic"});
}

void CommonResetter::SetContainers(const std::vector<engine::Object*>& containers) {
    std::vector<engine::Object*> points;
    for (auto* container : containers)
        if (container)
            for (auto* child : container->Children())
                points.push_back(child);
    SetPoints(points);
}

void CommonResetter::SetPoints(const std::vector<engine::Object*>& points) {
    _allPoints.clear();
    for (auto* point : points)
        _allPoints.push_back({point, 0.0f});
}

void CommonResetter::ResetToRoad() {
    const glm::vec3 here = vehicleController->GetTransform().Position();
    // Points destroyed since they were handed over go first, because the distance loop
    // dereferences each handle.
    std::erase_if(_allPoints, [](const PointWithDistance& p) { return !p.Transform; });
    for (auto& point : _allPoints) {
        const glm::vec3 d = point.Transform->transform.Position() - here;
        // Squared distances sort in the same order without a square root: 3 m and 4 m become 9 and
        // 16. The stable sort keeps equally distant points in the order they were given.
        point.distanceSqr = glm::dot(d, d);
    }
    std::stable_sort(_allPoints.begin(), _allPoints.end(),
                     [](const auto& a, const auto& b) { return a.distanceSqr < b.distanceSqr; });
    // The search gets its own list, so a later SetPoints cannot disturb it. An empty list makes
    // the routine right the vehicle in place.
    std::vector<engine::Handle<engine::Object>> sorted;
    for (auto& point : _allPoints)
        sorted.push_back(point.Transform);
    vehicleController->StartRoutine(SearchAndReset(vehicleController, std::move(sorted), this));
}

RaceResetter::RaceResetter(Tovr::VehicleController& vehicle, int memberId)
    : Resetter(vehicle), _memberId(memberId) {
    layerMask = engine::Layers::Mask({"My", "Bot"});
}

void RaceResetter::SetRace(engine::Object* start, std::vector<engine::Object*> points) {
    _start = start;
    _points.assign(points.begin(), points.end());
    // The index from a previous race would point into the wrong list, so it goes back to "none
    // passed".
    _pointIndex = DEFAULT_POINT;
}

// Points entered by other members are ignored; only this vehicle's own progress moves the index.
void RaceResetter::OnPointEnter(int pointIndex, int memberId) {
    if (memberId == _memberId) _pointIndex = pointIndex;
}

void RaceResetter::ResetToRoad() {
    if (!_start) {
        engine::LogWarning("[RaceResetter::ResetToRoad] No race is running; righting {} in place",
                           vehicleController->GetObject().name);
        ResetOnCurrentPos();
        return;
    }
    // The index is capped to the list: 5 with three points starts at 2. With no point passed it is
    // -1, so the loop is skipped.
    for (int i = std::min(_pointIndex, int(_points.size()) - 1); i >= 0; --i) {
        if (_points[size_t(i)] && !PointIsBusy(*_points[size_t(i)])) {
            ResetTo(*_points[size_t(i)]);
            return;
        }
    }
    // The start is used without a busy test, which guarantees that the reset ends.
    ResetTo(*_start);
}
