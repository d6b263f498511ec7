#include "garage/menu/ShowroomEnvironment.h"

#include "engine/render/Renderer.h"
#include "engine/scene/render/RenderSystem.h"

namespace {

glm::vec3 Rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}

engine::Renderer* CurrentRenderer() {
    engine::RenderSystem* system = engine::RenderSystem::Get();
    return system ? system->GetRenderer() : nullptr;
}

}  // namespace

void ShowroomEnvironment::Update() {
    engine::Renderer* renderer = CurrentRenderer();
    if (!renderer) return;
    engine::Environment& environment = renderer->GetEnvironment();
    if (!applied_) previous_ = environment;
    applied_ = true;
    environment.zenith = Rgb(Zenith);
    environment.horizon = Rgb(Horizon);
    environment.ground = Rgb(Ground);
    environment.fogColour = Rgb(FogColour);
    environment.ambientIntensity = AmbientIntensity;
    environment.fogDensity = FogDensity;
    environment.fogStart = FogStart;
    environment.exposure = Exposure;
}

void ShowroomEnvironment::OnDestroy() {
    if (!applied_) return;
    if (engine::Renderer* renderer = CurrentRenderer()) {
        engine::Sun sun = renderer->GetEnvironment().sun;  // the next scene's sun sets its own
        renderer->SetEnvironment(previous_);
        renderer->GetEnvironment().sun = sun;
    }
}
