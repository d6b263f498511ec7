/*
 * Each LateUpdate measures how far the view is free from the pivot, eases _currentDistance toward
 * that figure and writes the result as the target's local z. Initialize has to measure first,
 * because the cast direction and all three distances come from it. The preferred distance is both
 * the casts' reach and the answer when nothing is hit, so the easing routines change the view just
 * by moving that one value.
 */
#include "control/camera/CameraDistanceRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"

namespace Tovr {
namespace {

constexpr float kMinLength = 1e-5f;         // metres; shorter directions count as none
constexpr float kReinitDelay = 1.0f;        // seconds without casts after a preset switch
constexpr float kPreferredEaseTime = 0.5f;  // seconds

// Dividing by a length of zero would give NaN components, which would then spread into the cast,
// so very short vectors become exactly zero.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length <= kMinLength ? glm::vec3(0.0f) : v / length;
}

}  // namespace

void CameraDistanceRaycaster::Fields(engine::FieldList& field) {
    field("_target", _target);
    field("_startRaycastPoint", _startRaycastPoint);
    field("_ignoreList", _ignoreList);
    field("_castType", _castType);
    field("_layerMask", _layerMask);
    field("_minDistanceFromObstacles", _minDistanceFromObstacles);
    field("_smoothCoeffTo", _smoothCoeffTo);
    field("_smoothCoeffFrom", _smoothCoeffFrom);
    field("_spherecastRadius", _spherecastRadius);
}

void CameraDistanceRaycaster::Initialize() {
    if (!_target || !_startRaycastPoint) return;
    const glm::vec3 pivot = _startRaycastPoint->transform.Position();
    const glm::vec3 camera = _target->transform.Position();
    const float d = glm::distance(pivot, camera);
    // The three distances start equal, so the first LateUpdate puts the target at local z 0 unless
    // an obstacle is found.
    _defaultDistance = _preferredDistance = _currentDistance = d;
    const glm::vec3 direction = d <= kMinLength ? glm::vec3(0.0f) : (camera - pivot) / d;
    // Kept in the target's local space, so the cast turns with the target when DistanceToObstacle
    // converts it back to world space.
    _localCastDirection = _target->transform.InverseTransformDirection(direction);
}

void CameraDistanceRaycaster::SetIgnoredColliders(std::vector<engine::Collider*> colliders) {
    // The new list replaces the old one, so colliders of a car followed earlier count as obstacles
    // again.
    _carColliders.clear();
    for (engine::Collider* collider : colliders)
        _carColliders.emplace_back(collider);
}

bool CameraDistanceRaycaster::Ignored(const engine::Collider* collider) const {
    // Triggers have no solid surface and never hold the camera. Past this line the collider is not
    // null, so an empty handle in either list cannot match it.
    if (!collider || collider->IsTrigger) return true;
    auto same = [collider](const engine::Handle<engine::Collider>& c) {
        return c.Get() == collider;
    };
    return std::any_of(_ignoreList.begin(), _ignoreList.end(), same) ||
           std::any_of(_carColliders.begin(), _carColliders.end(), same);
}

// The ignored colliders are left out of the hits rather than moved to another
// layer for the cast, so their layers never change.
float CameraDistanceRaycaster::DistanceToObstacle() const {
    if (!_target || !_startRaycastPoint) return _preferredDistance;
    const glm::vec3 direction =
        NormalisedOrZero(_target->transform.TransformDirection(_localCastDirection));
    const glm::vec3 origin = _startRaycastPoint->transform.Position();
    if (_castType == CastType::Ray) {
        // The ray reaches past the camera by the margin, so a wall just behind it counts too. With
        // a preferred distance of 5 and a margin of 0.1, a hit at 5.05 gives 4.95.
        const float length = _preferredDistance + _minDistanceFromObstacles;
        // The first hit that is not ignored decides the result, so this relies on the hits coming
        // nearest first.
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, direction, length, _layerMask, false)) {
            if (Ignored(hit.collider)) continue;
            const float inFront = hit.distance - _minDistanceFromObstacles;
            // An obstacle nearer than the margin would give a negative distance: a hit at 0.04
            // with a margin of 0.1 makes -0.06, so the hit's own 0.04 is returned.
            return inFront < 0.0f ? hit.distance : inFront;
        }
    } else {
        // The margin plays no part here: the cast is not lengthened and the hit distance is
        // returned as it is.
        for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
                 origin, _spherecastRadius, direction, _preferredDistance, _layerMask)) {
            if (!Ignored(hit.collider)) return hit.distance;
        }
    }
    return _preferredDistance;
}

void CameraDistanceRaycaster::LateUpdate() {
    if (!_target) return;
    const float d = DistanceToObstacle();
    const float k = _currentDistance < d ? _smoothCoeffFrom : _smoothCoeffTo;
    // The upper bound stops a long frame from overshooting. At 0.02 s a rate of 25 closes half the
    // gap, while a rate of 100 gives 2, cut to 1, and closes it at once.
    const float fraction = std::clamp(k * engine::Time::deltaTime, 0.0f, 1.0f);
    _currentDistance += (d - _currentDistance) * fraction;
    // With a preferred distance of 5 and a current one of 3, the target stands 2 forward. Local x
    // and y are reset each time, so an offset set there by other code does not last.
    _target->transform.localPosition = {0.0f, 0.0f, _preferredDistance - _currentDistance};
}

void CameraDistanceRaycaster::Reinit() {
    // A second call during the wait starts the full delay again instead of measuring twice.
    if (_waiting) StopRoutine(_waiting);
    _waiting = StartRoutine(WaitAndInitialize());
}

engine::Routine CameraDistanceRaycaster::WaitAndInitialize() {
    SetEnabled(false);
    co_await engine::Seconds{kReinitDelay};
    SetEnabled(true);
    Initialize();
    // Clears the id so that a later Reinit does not try to stop a finished routine.
    _waiting = {};
}

void CameraDistanceRaycaster::ChangePreferredDistance(float newDistance) {
    StartRoutine(EasePreferredDistance(newDistance, kPreferredEaseTime));
}

void CameraDistanceRaycaster::ResetDefaultDistance() {
    StartRoutine(EasePreferredDistance(_defaultDistance, kPreferredEaseTime));
}

// Follows the smoothstep curve, slow at both ends: going from 4 to 6, a quarter of the time gives
// 0.15625 of the way, or 4.3125. LateUpdate eases toward this moving value in turn. The time must
// be above zero, since it divides the frame time.
engine::Routine CameraDistanceRaycaster::EasePreferredDistance(float goal, float time) {
    const float start = _preferredDistance;
    float p = 0.0f;
    while (p < 1.0f) {
        p += engine::Time::deltaTime / time;
        const float t = std::clamp(p, 0.0f, 1.0f);
        _preferredDistance = start + (goal - start) * (3.0f * t * t - 2.0f * t * t * t);
        co_await engine::NextFrame{};
    }
    _preferredDistance = goal;
}

}  // namespace Tovr
