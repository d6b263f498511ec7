#include "services/Register.h"

#include "engine/core/TypeRegistry.h"
#include "services/config/GameSettings.h"

namespace services {

void RegisterServiceTypes() {
    engine::TypeRegistry::RegisterAsset<GameSettings>("GameSettings");
}

}  // namespace services
