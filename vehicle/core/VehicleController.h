#pragma once
// Base of every drivable body: the car, the two-wheeler and the trailer. It
// owns the body's centre of mass and bounds, measures speed and the slide
// angle each physics step, decides whether it is on the ground (raising the
// landing and jump events), forwards contacts to its event hub, and puts the
// vehicle back on a given pose. It makes its event hub, resetter and
// overturn detector.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "vehicle/core/IBehaviour.h"
#include "vehicle/core/VehicleEvents.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
struct Collision;
}  // namespace engine

class Resetter;
class OverturnDetector;

namespace Tovr {

class Wheel;
class VehicleDamageController;

class VehicleController : public engine::Component {
public:
    static constexpr float MIN_DRIFT_ANGLE = 20.0f;     // degrees
    static constexpr float MIN_DRIFT_VELOCITY = 20.0f;  // in the chosen unit

    VehicleController();
    ~VehicleController() override;

    engine::Handle<VehicleDamageController> _damageController;
    std::string VehicleName;
    std::vector<engine::Handle<Wheel>> Wheels;  // front first
    engine::Handle<engine::Object> COM;
    std::vector<engine::Handle<engine::MeshRenderer>> BaseViews;
    engine::Handle<engine::Object> FirstPersonCameraPos;

    void Fields(engine::FieldList& field) override;

    engine::Rigidbody* RB() const { return rb_.Get(); }
    VehicleEvents& Events() { return *events_; }
    Resetter* GetResetter() { return resetter_.get(); }
    void SetResetter(std::unique_ptr<Resetter> resetter);
    OverturnDetector* GetOverturnDetector() { return overturn_.get(); }
    VehicleDamageController* DamageController() const { return _damageController.Get(); }
    void SetBehaviour(std::unique_ptr<IBehaviour> behaviour);
    IBehaviour* CarBehaviour() const { return behaviour_.get(); }

    struct BoundsBox {
        glm::vec3 center{0.0f};   // in the vehicle's space
        glm::vec3 extents{0.0f};  // half sizes of the unrotated vehicle
    };
    BoundsBox Bounds;
    float Size = 0.0f;           // largest overall dimension, metres
    float CurrentSpeed = 0.0f;   // metres per second
    float VelocityAngle = 0.0f;  // degrees, positive when moving right of the heading
    float PrevVelocityAngle = 0.0f;
    bool IsMyCar = false;

    float SpeedInHour() const;
    float SpeedInKmPerHour() const { return CurrentSpeed * 3.6f; }
    int VehicleDirection() const;
    bool IsDriftNow() const;
    bool VehicleIsGrounded() const { return _isGrounded; }
    bool VehicleIsVisible();

    /// Makes this the player's car at the spawn point.
    void InitializeMe(const engine::Object& spawnPoint);

    virtual void ResetOnCurrentPos();
    virtual void ResetToRoad(glm::vec3 position, glm::quat rotation);
    /// Stops the body and puts it level, 1 m above the point, facing its yaw.
    void ResetPosition(glm::vec3 position, glm::quat rotation);

    void SwitchStiffness(bool state);
    /// Moves the body's centre of mass (the bike leans it about); kept across rebuilds.
    void SetLocalCenterOfMass(glm::vec3 local);
    glm::vec3 LocalCenterOfMass() const { return _localCenterOfMass; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void SetGrounded(bool grounded);

private:
    void MeasureBounds();

    /// The body forgets its centre of mass when the engine rebuilds it.
    void KeepCenterOfMass();

    engine::Handle<engine::Rigidbody> rb_;
    glm::vec3 _localCenterOfMass{0.0f};
    bool _hasCenterOfMass = false;
    std::unique_ptr<VehicleEvents> events_;
    std::unique_ptr<Resetter> resetter_;
    std::unique_ptr<OverturnDetector> overturn_;
    std::unique_ptr<IBehaviour> behaviour_;
    glm::vec3 _jumpPos{0.0f};
    double _lastCheckVisibleTime = -1e9;
    bool _vehicleIsVisible = true;
    bool _isGrounded = true;
};

}  // namespace Tovr
