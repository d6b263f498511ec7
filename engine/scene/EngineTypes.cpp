#include "engine/scene/EngineTypes.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/scene/render/RenderSystem.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::RegisterComponent<Camera>("Camera");
    TypeRegistry::RegisterComponent<Light>("Light");
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
}

void AddEngineSystems(Runtime& runtime) {
    runtime.AddSystem(std::make_shared<RenderSystem>(runtime));
}

}  // namespace engine
