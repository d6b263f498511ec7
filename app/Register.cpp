#include "app/Register.h"

#include "control/Register.h"
#include "driving/Register.h"
#include "driving/roadgraph/Register.h"
#include "framework/Register.h"
#include "garage/Register.h"
#include "services/Register.h"
#include "startup/Register.h"
#include "vehicle/Register.h"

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

void RegisterAllTypes(engine::Runtime& runtime) {
    engine::RegisterEngineTypes();
    engine::AddEngineSystems(runtime);
    engine::TypeRegistry::RegisterComponent<TestBodyDriver>("ProvingGround.TestBodyDriver");
    // The proving ground's test body stands in as the car until a real car is driven.
    engine::ScriptHooks::AddState("car", []() -> nlohmann::json {
        auto* driver = engine::World::Current().FindObjectOfType<TestBodyDriver>();
        auto* body = driver ? driver->GetObject().GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) return nullptr;
        glm::vec3 p = body->Position();
        float yaw = engine::EulerFromQuat(body->Rotation()).y;
        return {{"id", "test-body"},
                {"position", {p.x, p.y, p.z}},
                {"yaw", yaw},
                {"kmh", glm::length(body->Velocity()) * 3.6f}};
    });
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
