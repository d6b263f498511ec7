/*
 * Turns the car's state into particles in two ways: Update polls engine load and boost each frame,
 * while engine health and backfire arrive through subscriptions made in Start and dropped in
 * OnDestroy. The base Start has to run first, because it finds the vehicle that is then cast to a
 * car. Without a car the component logs an error and disables itself.
 */
#include "vehicle/effects/CarVFX.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "vehicle/car/CarController.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/effects/ParticleEffect.h"

namespace Tovr {

void CarVFX::Fields(engine::FieldList& field) {
    VehicleVFX::Fields(field);
    field("ExhaustParticles", ExhaustParticles);
    field("BackFireParticles", BackFireParticles);
    field("BoostParticles", BoostParticles);
    field("EngineHealth75Particles", EngineHealth75Particles);
    field("EngineHealth50Particles", EngineHealth50Particles);
    field("EngineHealth25Particles", EngineHealth25Particles);
}

void CarVFX::Start() {
    VehicleVFX::Start();
    _car = dynamic_cast<CarController*>(vehicle);
    // Boost effects are started once and muted, so Update only has to switch emission on and off.
    for (auto& boost : BoostParticles)
        if (boost) {
            boost->Play();
            boost->SetEmitting(false);
        }
    if (!_car) {
        engine::LogError("[{}] VehicleVFX without VehicleController in parent", GetObject().name);
        SetEnabled(false);
        return;
    }
    DisableEngineParticles();
    if (auto* engine = _car->EngineDamageableObject.Get())
        _health =
            engine->OnChangeHealthAction.Subscribe(*this, [this](float) { OnEngineHealth(); });
    _backFire = _car->BackFireAction.Subscribe(*this, [this] { BackFire(); });
}

void CarVFX::OnDestroy() {
    if (_car && _car->IsAlive()) {
        if (auto* engine = _car->EngineDamageableObject.Get())
            engine->OnChangeHealthAction.Unsubscribe(_health);
        _car->BackFireAction.Unsubscribe(_backFire);
    }
    VehicleVFX::OnDestroy();
}

void CarVFX::Update() {
    VehicleVFX::Update();
    if (!_car) return;
    if (_car->EngineLoad >= 0.1f)
        for (auto& exhaust : ExhaustParticles)
            if (exhaust) exhaust->Emit(1);
    // Boost alone is not enough: without positive acceleration the flames stay off.
    const bool boosting = _car->InBoost && _car->CurrentAcceleration > 0.0f;
    for (auto& boost : BoostParticles)
        if (boost) boost->SetEmitting(boosting);
}

void CarVFX::OnEngineHealth() {
    auto* engine = _car ? _car->EngineDamageableObject.Get() : nullptr;
    if (!engine) return;
    const float h = engine->HealthPercent;
    // The 75 stage covers 0.5 < h <= 0.75 and stops outside it. The other two overlap: at h = 0.4
    // only the 50 stage plays, at 0.2 both the 50 and the 25 do. They are only started here;
    // DisableEngineParticles stops them.
    if (EngineHealth75Particles) {
        if (h > 0.5f && h <= 0.75f)
            EngineHealth75Particles->Play();
        else
            EngineHealth75Particles->Stop();
    }
    if (EngineHealth50Particles && h <= 0.5f) EngineHealth50Particles->Play();
    if (EngineHealth25Particles && h <= 0.25f) EngineHealth25Particles->Play();
}

void CarVFX::DisableEngineParticles() {
    for (auto* stage : {EngineHealth75Particles.Get(), EngineHealth50Particles.Get(),
                        EngineHealth25Particles.Get()})
        if (stage) stage->Stop();
}

void CarVFX::OnRestore() {
    DisableEngineParticles();
}

void CarVFX::BackFire() {
    for (auto& flash : BackFireParticles)
        if (flash) flash->Emit(1);
}

}  // namespace Tovr
