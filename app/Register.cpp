/*
 * Makes the engine's and the game's types known to the registry, and adds the engine's systems to
 * the runtime.
 */
#include "app/Register.h"

#include "control/Register.h"
#include "driving/Register.h"
#include "driving/roadgraph/Register.h"
#include "framework/Register.h"
#include "garage/Register.h"
#include "services/Register.h"
#include "startup/Register.h"
#include "vehicle/Register.h"

#include "app/proving/ProvingDrive.h"
#include "app/proving/TestBodyDriver.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/physics/Rigidbody.h"

namespace app {

// RunGame calls this after the runtime has opened and before StartFirstScene, whose frame builds
// objects from content.
void RegisterAllTypes(engine::Runtime& runtime) {
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(runtime);
    // The text is the registered name and is independent of the C++ namespace, which is app here.
    // Renaming the class leaves content working; changing the text does not.
    engine::TypeRegistry::RegisterComponent<TestBodyDriver>("ProvingGround.TestBodyDriver");
    engine::TypeRegistry::RegisterComponent<ProvingDrive>("ProvingGround.ProvingDrive");
    RegisterFrameworkTypes();
    Tovr::RegisterVehicleTypes();
    Tovr::RegisterControlTypes();
    TrafficSimulation::RegisterRoadGraphTypes();
    services::RegisterServiceTypes();
    RegisterDrivingTypes();
    RegisterGarageTypes();
    startup::RegisterStartupTypes();
}

}  // namespace app
