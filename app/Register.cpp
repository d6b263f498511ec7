#include "app/Register.h"

#include "framework/Register.h"
#include "services/Register.h"
#include "vehicle/Register.h"

#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"

namespace app {

void RegisterAllTypes(engine::Runtime& runtime) {
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(runtime);
    RegisterFrameworkTypes();
    Tovr::RegisterVehicleTypes();
    services::RegisterServiceTypes();
}

}  // namespace app
