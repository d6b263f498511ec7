#include "app/Register.h"

#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"

namespace app {

void RegisterAllTypes(engine::Runtime& runtime) {
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(runtime);
    // Each game folder's registration joins here as it lands.
}

}  // namespace app
