#include "app/Register.h"

#include "engine/scene/Runtime.h"

namespace app {

void RegisterAllTypes(engine::Runtime& /*runtime*/) {
    // Each folder's registration joins here as it lands.
}

}  // namespace app
