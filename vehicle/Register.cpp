#include "vehicle/Register.h"

#include "engine/core/TypeRegistry.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/physics/PhysicsBody.h"
#include "vehicle/physics/PhysicsScene.h"
#include "vehicle/settings/AerodynamicForce.h"
#include "vehicle/settings/B.h"
#include "vehicle/surface/SurfaceDetector.h"
#include "vehicle/trailer/TrailerController.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {

void RegisterVehicleTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterAsset<CarDataNew::CarStorageNew>("CarStorageNew");
    TypeRegistry::RegisterAsset<Skarvel::MainCarSettings>("MainCarSettings");
    TypeRegistry::RegisterAsset<Skarvel::WheelColliderSettings>("WheelColliderSettings");
    TypeRegistry::RegisterAsset<GameBalance::Settings>("Settings");
    TypeRegistry::RegisterComponent<PhysicsScene>("Tovr.PhysicsScene");
    TypeRegistry::RegisterComponent<PhysicsBody>("Tovr.PhysicsBody");
    TypeRegistry::RegisterComponent<CarController>("Tovr.CarController");
    TypeRegistry::RegisterComponent<TrailerController>("Tovr.TrailerController");
    TypeRegistry::RegisterComponent<Wheel>("Tovr.Wheel");
    TypeRegistry::RegisterComponent<DamageableObject>("Tovr.DamageableObject");
    TypeRegistry::RegisterComponent<MoveableDO>("Tovr.MoveableDO");
    TypeRegistry::RegisterComponent<DetachableObject>("Tovr.DetachableObject");
    TypeRegistry::RegisterComponent<VehicleDamageController>("Tovr.VehicleDamageController");
    TypeRegistry::RegisterComponent<SurfaceDetector>("Tovr.SurfaceDetector");
    TypeRegistry::RegisterComponent<AerodynamicForce>("Tovr.AerodynamicForce");
}

}  // namespace Tovr
