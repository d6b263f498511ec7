#pragma once
// Keeps the chase camera from looking through walls. After each frame it
// casts from a pivot toward the camera; when something lies in between, the
// camera slides forward along its own view axis to stand in front of it, and
// glides back out once the way is clear. The car's own colliders never count.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace Tovr {

class CameraDistanceRaycaster : public engine::Component {
public:
    enum class CastType { Ray = 0, Sphere = 1 };

    engine::Handle<engine::Object> _target;             // moved along its local z
    engine::Handle<engine::Object> _startRaycastPoint;  // the casts start here
    std::vector<engine::Handle<engine::Collider>> _ignoreList;
    CastType _castType = CastType::Ray;
    uint32_t _layerMask = 0xffffffffu;
    float _minDistanceFromObstacles = 0.1f;  // metres kept in front of an obstacle (rays)
    float _smoothCoeffTo = 100.0f;           // easing rate per second, moving in
    float _smoothCoeffFrom = 25.0f;          // easing rate per second, moving back out
    float _spherecastRadius = 0.2f;

    void Fields(engine::FieldList& field) override;

    /// Measures the default distance again one second from now (after a preset switch).
    void Reinit();
    /// Eases the preferred distance to a new value, or back to the default, over 0.5 s.
    void ChangePreferredDistance(float newDistance);
    void ResetDefaultDistance();
    /// Colliders that never count as obstacles, besides the list's own: the
    /// followed car's, given by the chase camera when it binds a car.
    void SetIgnoredColliders(std::vector<engine::Collider*> colliders);

    float DefaultDistance() const { return _defaultDistance; }
    float PreferredDistance() const { return _preferredDistance; }
    float CurrentDistance() const { return _currentDistance; }
    /// The distance to the nearest obstacle, or the preferred distance when none.
    float DistanceToObstacle() const;

protected:
    void Start() override { Initialize(); }
    void LateUpdate() override;

private:
    void Initialize();
    bool Ignored(const engine::Collider* collider) const;
    engine::Routine WaitAndInitialize();
    engine::Routine EasePreferredDistance(float goal, float time);

    engine::RoutineId _waiting{};
    glm::vec3 _localCastDirection{0.0f};
    float _defaultDistance = 0.0f;
    float _preferredDistance = 0.0f;
    float _currentDistance = 0.0f;
    std::vector<engine::Handle<engine::Collider>> _carColliders;
};

}  // namespace Tovr
