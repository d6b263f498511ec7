#include "app/Register.h"

#include "framework/Register.h"
#include "services/Register.h"
#include "vehicle/Register.h"

#include "app/proving/TestBodyDriver.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"

namespace app {

void RegisterAllTypes(engine::Runtime& runtime) {
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(runtime);
    engine::TypeRegistry::RegisterComponent<TestBodyDriver>("ProvingGround.TestBodyDriver");
    RegisterFrameworkTypes();
    Tovr::RegisterVehicleTypes();
    services::RegisterServiceTypes();
}

}  // namespace app
