#include "framework/Register.h"

#include "engine/core/TypeRegistry.h"
#include "framework/patterns/coroutines/CoroutineContainer.h"
#include "framework/routines/CoroutineContainer.h"
#include "framework/routines/ServiceHost.h"
#include "framework/utilities/EmptyComponents.h"
#include "framework/utilities/Movement.h"
#include "framework/utilities/Trigger.h"

void RegisterFrameworkTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<CoroutineContainer>("CoroutineContainer");
    TypeRegistry::RegisterComponent<Tarnwick::DesignPatterns::Coroutines::CoroutineContainer>(
        "Tarnwick.DesignPatterns.Coroutines.CoroutineContainer");
    TypeRegistry::RegisterComponent<ServiceHost>("ServiceHost");
    TypeRegistry::RegisterComponent<Trigger>("Trigger");
    TypeRegistry::RegisterComponent<Movement>("Movement");
    TypeRegistry::RegisterComponent<AttPermissionRequest>("AttPermissionRequest");
    TypeRegistry::RegisterComponent<WebGLHelper>("WebGLHelper");
}
