/*
 * Fills two engine-wide tables, layer names and type names, so that content loaded later can be
 * turned into vehicle objects. RegisterVehicleTypes is the entry point: it names the layers
 * through DefineGameLayers, then ties one string to each asset and component class. Both tables
 * are shared global state, and the vehicle tests call the entry point again after each
 * ResetStatics and before content is read. The strings are a contract with the content: a class
 * may be renamed in code, but its string has to stay what the content says.
 */
#include "vehicle/Register.h"

#include "driving/props/TriggerRelays.h"

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "vehicle/bike/BikeController.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/DashboardInsideCar.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/effects/CarVFX.h"
#include "vehicle/effects/ParticleEffect.h"
#include "vehicle/effects/SkidTrail.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/lighting/LightObject.h"
#include "vehicle/reset/DeathZone.h"
#include "vehicle/rig/CarDamageDealer.h"
#include "vehicle/rig/LookAtTransform.h"
#include "vehicle/rig/TransformRotationShadow.h"
#include "vehicle/settings/AerodynamicForce.h"
#include "vehicle/settings/B.h"
#include "vehicle/settings/SetCOMRB.h"
#include "vehicle/sound/CarSFX.h"
#include "vehicle/surface/SurfaceDetector.h"
#include "vehicle/trailer/TrailerController.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {

namespace {

// Layers the vehicle, traffic and race code refer to by name.
constexpr std::pair<int, const char*> kGameLayers[] = {
    {8, "My"},
    {9, "Bot"},
    {10, "Traffic"},
    {11, "AutonomousVehicle"},
    {12, "RaceObstacle"},
    {13, "Road"},
    {14, "Grass"},
    {15, "Dirt"},
    {16, "TrailerConnector"},
    {17, "CarParts"},
    {18, "PropSmasher"},
    {19, "Breakable"},
};

}  // namespace

// The numbers in the table matter as much as the names, because masks are tested by bit.
// CarController checks a trigger with 1 << layer, so TrailerConnector on layer 16 is bit 65536,
// and moving it would leave masks with the old bit pointing at another layer.
void DefineGameLayers() {
    for (auto [layer, name] : kGameLayers)
        engine::Layers::Define(layer, name);
    // There may be no physics system yet when this runs. The names are defined all the same, and
    // only the step that hands them to physics is skipped.
    if (auto* physics = engine::PhysicsSystem::Get()) physics->ApplyLayers();
}

void RegisterVehicleTypes() {
    using engine::TypeRegistry;
    // Layers come first, so their names already exist by the time a registered type is created.
    DefineGameLayers();
    // The string is what a content file gives as its type: the test catalogue opens with "type":
    // "CarStorageNew". The C++ namespace plays no part in it.
    TypeRegistry::RegisterAsset<CarDataNew::CarStorageNew>("CarStorageNew");
    TypeRegistry::RegisterAsset<Skarvel::MainCarSettings>("MainCarSettings");
    TypeRegistry::RegisterAsset<Skarvel::WheelColliderSettings>("WheelColliderSettings");
    // Registered as plain "Settings", so the key carries no hint of the GameBalance namespace.
    TypeRegistry::RegisterAsset<GameBalance::Settings>("Settings");
    TypeRegistry::RegisterComponent<CarController>("Tovr.CarController");
    TypeRegistry::RegisterComponent<TrailerController>("Tovr.TrailerController");
    TypeRegistry::RegisterComponent<BikeController>("Tovr.BikeController");
    TypeRegistry::RegisterComponent<BikeWheel>("Tovr.BikeWheel");
    TypeRegistry::RegisterComponent<Wheel>("Tovr.Wheel");
    TypeRegistry::RegisterComponent<DamageableObject>("Tovr.DamageableObject");
    TypeRegistry::RegisterComponent<MoveableDO>("Tovr.MoveableDO");
    TypeRegistry::RegisterComponent<DetachableObject>("Tovr.DetachableObject");
    TypeRegistry::RegisterComponent<VehicleDamageController>("Tovr.VehicleDamageController");
    TypeRegistry::RegisterComponent<SurfaceDetector>("Tovr.SurfaceDetector");
    TypeRegistry::RegisterComponent<GroundDetectionOld>("Tovr.GroundDetectionOld");
    TypeRegistry::RegisterComponent<ObjectGroundEntity>("Tovr.ObjectGroundEntity");
    TypeRegistry::RegisterComponent<AerodynamicForce>("Tovr.AerodynamicForce");
    TypeRegistry::RegisterComponent<GlassDO>("Tovr.GlassDO");
    TypeRegistry::RegisterComponent<LightObject>("Tovr.LightObject");
    TypeRegistry::RegisterComponent<CarLighting>("Tovr.CarLighting");
    TypeRegistry::RegisterComponent<ParticleEffect>("Tovr.ParticleEffect");
    TypeRegistry::RegisterComponent<SkidTrail>("Tovr.SkidTrail");
    TypeRegistry::RegisterComponent<VehicleVFX>("Tovr.VehicleVFX");
    TypeRegistry::RegisterComponent<CarVFX>("Tovr.CarVFX");
    TypeRegistry::RegisterComponent<VehicleSFX>("Tovr.VehicleSFX");
    TypeRegistry::RegisterComponent<CarSFX>("Tovr.CarSFX");
    TypeRegistry::RegisterComponent<DashboardInsideCar>("Tovr.DashboardInsideCar");
    TypeRegistry::RegisterComponent<SetCOMRB>("Tovr.SetCOMRB");
    TypeRegistry::RegisterComponent<TransformRotationShadow>("Tovr.TransformRotationShadow");
    TypeRegistry::RegisterComponent<LookAtTransform>("Tovr.LookAtTransform");
    TypeRegistry::RegisterComponent<CarDamageDealer>("Tovr.CarDamageDealer");
    // The dealer's two volumes on every car template.
    TypeRegistry::RegisterComponent<TriggerEnterExit>("TriggerEnterExit");
    // The leading :: picks the class at global scope. Like TriggerEnterExit, its key has no
    // "Tovr." prefix.
    TypeRegistry::RegisterComponent<::DeathZone>("DeathZone");
}

}  // namespace Tovr
