/*
 * Overrides the body's centre of mass once at Start; without a body on the same object, it logs an
 * error and destroys itself.
 */
#include "vehicle/settings/SetCOMRB.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"

namespace Tovr {

void SetCOMRB::Start() {
    if (auto* body = GetObject().GetComponent<engine::Rigidbody>()) {
        body->SetCenterOfMass(ComPos);
        return;
    }
    engine::LogError("[{}.SetCOMRB] Without Rigidbody", GetObject().name);
    GetWorld().Destroy(this);
}

}  // namespace Tovr
