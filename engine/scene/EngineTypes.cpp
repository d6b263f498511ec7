/*
 * Sets up the engine's part of a game in two separate calls: one fills the static type registry
 * and needs no runtime, the other hands newly made systems to one runtime. Colliders and sound
 * sources look up their system when they are enabled and do without if there is none, so the
 * systems belong in the runtime before a scene's objects come alive.
 */
#include "engine/scene/EngineTypes.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "engine/scene/audio/SoundSource.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Joint.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/scene/render/RenderSystem.h"
#include "engine/scene/render/SkySettings.h"
#include "engine/scene/ui/UiSceneSystem.h"
#include "engine/ui/Register.h"

namespace engine {

void RegisterEngineTypes() {
    ui::RegisterUiTypes();
    // The string is the key, independent of the class name: renaming a class can leave it alone,
    // while changing the string cuts off content that uses the old one.
    TypeRegistry::RegisterComponent<Camera>("Camera");
    TypeRegistry::RegisterComponent<Light>("Light");
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
    TypeRegistry::RegisterComponent<SkySettings>("SkySettings");
    TypeRegistry::RegisterComponent<SoundSource>("SoundSource");
    TypeRegistry::RegisterComponent<SoundListener>("SoundListener");
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider");
    TypeRegistry::RegisterComponent<WheelCollider>("WheelCollider");
    TypeRegistry::RegisterComponent<FixedJoint>("FixedJoint");
    TypeRegistry::RegisterComponent<HingeJoint>("HingeJoint");
    TypeRegistry::RegisterComponent<ConfigurableJoint>("ConfigurableJoint");
}

void AddEngineSystems(Runtime& runtime) {
    // The runtime calls its systems in the order they are added, so this is the order of physics
    // hooks and drawing alike.
    runtime.AddSystem(std::make_shared<PhysicsSystem>(runtime.GetWorld()));
    runtime.AddSystem(std::make_shared<RenderSystem>(runtime));
    runtime.AddSystem(std::make_shared<UiSceneSystem>(runtime));  // draws over the world
    runtime.AddSystem(std::make_shared<AudioSceneSystem>(runtime, runtime.Headless()));
}

}  // namespace engine
