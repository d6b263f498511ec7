/*
 * Records points into a trail, ages them each frame and draws the ribbon through a submitter held
 * only while enabled. Points are added only when Mark is called, so the caller decides when the
 * ribbon grows.
 */
#include "vehicle/effects/SkidTrail.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/render/RenderSystem.h"

namespace Tovr {

void SkidTrail::Awake() {
    // Width and Time are copied once, so changes after Awake do not reach the ribbon.
    trail_.settings.width = Width;
    trail_.settings.time = Time;
    trail_.settings.minVertexDistance = 0.2f;
    trail_.settings.colour = {0.05f, 0.05f, 0.05f, 0.7f};
    material_.baseColour = {1, 1, 1, 1};
    material_.blend = engine::BlendMode::Transparent;
    material_.castsShadows = false;
}

void SkidTrail::OnEnable() {
    if (auto* render = engine::RenderSystem::Get())
        submitter_ = render->AddSubmitter(
            [this](engine::Renderer& renderer) { renderer.DrawTrail(trail_, material_); });
}

void SkidTrail::OnDisable() {
    if (auto* render = engine::RenderSystem::Get(); render && submitter_)
        render->RemoveSubmitter(submitter_);
    submitter_ = 0;
}

void SkidTrail::Mark(glm::vec3 normal) {
    // Stamped with the same clock that LateUpdate ages the points by.
    trail_.AddPoint(GetTransform().Position(), float(engine::Time::time), normal);
}

void SkidTrail::LateUpdate() {
    trail_.Update(float(engine::Time::time));
}

}  // namespace Tovr
