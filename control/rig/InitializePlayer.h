#pragma once
// Base of the player rig's parts: binds a part to the vehicle it serves. The
// rig's root binds every part on its list to the player's car; a part with a
// TargetVehicle set in the scene binds itself before its first frame.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace Tovr {

class CarController;
class VehicleController;

class InitializePlayer : public engine::Component {
public:
    engine::Handle<VehicleController> TargetVehicle;

    void Fields(engine::FieldList& field) override;

    VehicleController* Vehicle() const { return _vehicle.Get(); }
    CarController* Car() const { return _car.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    virtual bool Initialize(VehicleController* vehicle);

protected:
    void Start() override;
    /// The base step alone, not the override.
    bool BaseInitialize(VehicleController* vehicle);

private:
    engine::Handle<VehicleController> _vehicle;
    engine::Handle<CarController> _car;
    bool _isInitialized = false;
};

}  // namespace Tovr
