#include "vehicle/Register.h"

#include "engine/core/TypeRegistry.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/settings/B.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"

namespace Tovr {

void RegisterVehicleTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterAsset<CarDataNew::CarStorageNew>("CarStorageNew");
    TypeRegistry::RegisterAsset<Skarvel::MainCarSettings>("MainCarSettings");
    TypeRegistry::RegisterAsset<Skarvel::WheelColliderSettings>("WheelColliderSettings");
    TypeRegistry::RegisterAsset<GameBalance::Settings>("Settings");
}

}  // namespace Tovr
