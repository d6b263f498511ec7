/*
 * Draws a glow at each brake lamp and sets its strength from the distance to the camera.
 * LensFlareFading gathers or creates the flares in Start and writes their brightness in Update
 * while the car brakes. Each LensFlare registers a draw callback while enabled, which multiplies
 * that brightness by the lamp's glow.
 */
#include "driving/props/LensFlareFading.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/RenderSystem.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/lighting/LightObject.h"

// The lamp is looked for on the direct parent only; a flare placed elsewhere is drawn at its plain
// brightness.
float LensFlare::Shown() const {
    const engine::Object* parent = GetObject().Parent();
    const auto* lamp = parent ? parent->GetComponent<Tovr::LightObject>() : nullptr;
    return lamp ? brightness * lamp->Glow() : brightness;
}

void LensFlare::OnEnable() {
    // The callback captures this, so OnDisable must remove it before the flare goes away.
    if (auto* render = engine::RenderSystem::Get())
        submitter_ = render->AddSubmitter([this](engine::Renderer& renderer) {
            renderer.DrawFlare(GetTransform().Position(), colour, Shown(), size);
        });
}

void LensFlare::OnDisable() {
    if (auto* render = engine::RenderSystem::Get(); render && submitter_)
        render->RemoveSubmitter(submitter_);
    // Zero marks that nothing is registered, so a second disable removes nothing.
    submitter_ = 0;
}

void LensFlareFading::Start() {
    const auto* vehicle = GetObject().GetComponent<Tovr::VehicleController>();
    if (vehicle && vehicle->IsMyCar) {
        // The player does not look at the player's own brake lights.
        GetWorld().Destroy(this);
        return;
    }
    if (!_carLighting)
        _carLighting =
            engine::Handle<Tovr::CarLighting>(GetObject().GetComponent<Tovr::CarLighting>());
    // Flares set in the data are kept as they are; lamps are used only when there are none. The
    // lighting must be found first, as TakeBrakeLamps reads it.
    if (_flares.empty()) TakeBrakeLamps();
    if (engine::Camera* camera = engine::Camera::Main())
        _playerCamera = engine::Handle<engine::Object>(&camera->GetObject());
}

// A car made without flares takes one over each of its brake lamps.
void LensFlareFading::TakeBrakeLamps() {
    if (!_carLighting) return;
    for (Tovr::LightObject* lamp : _carLighting->BrakeLights) {
        engine::Object& object = lamp->GetObject();
        LensFlare* flare = nullptr;
        for (engine::Object* child : object.Children())
            if ((flare = child->GetComponent<LensFlare>())) break;
        // Made a child of the lamp, which is where Shown looks for the light and what keeps the
        // flare at its place.
        if (!flare) flare = GetWorld().CreateObject("Flare", &object)->AddComponent<LensFlare>();
        _flares.emplace_back(flare);
    }
}

void LensFlareFading::Update() {
    if (!_carLighting || !_carLighting->InBrake()) return;
    // The main camera may not have existed at Start, or may have been replaced since, so it is
    // looked up again when the handle is empty.
    if (!_playerCamera)
        if (engine::Camera* camera = engine::Camera::Main())
            _playerCamera = engine::Handle<engine::Object>(&camera->GetObject());
    if (!_playerCamera) return;
    const engine::Transform& view = _playerCamera->transform;
    // The depth, along the camera's view, of the first flare in front of it.
    float depth = 0.0f;
    for (const auto& flare : _flares) {
        if (!flare) continue;
        float d = glm::dot(flare->GetTransform().Position() - view.Position(), view.Forward());
        if (d > 0.0f) {
            depth = d;
            break;
        }
    }
    // A car level with the camera or behind it keeps the strength it had.
    if (depth <= 0.0f) return;
    // One depth serves all the flares, so a car's lamps match. With VALUE at 16, a depth of 8
    // metres gives 2 and 32 metres gives 0.5.
    for (auto& flare : _flares)
        if (flare) flare->brightness = VALUE / depth;
}
