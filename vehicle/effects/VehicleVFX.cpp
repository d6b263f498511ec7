/*
 * Shows how the vehicle touches the world. Each frame Update emits a wheel's surface particles and
 * then grows or releases its skid mark, while collisions arrive as events and end in Impact.
 * Surface effects are created on first use and cached by name. A trail comes from the free list,
 * or from a clone of TrailRef, stays in ActiveTrails under its wheel while that slips, and returns
 * to the free list after a timed wait.
 */
#include "vehicle/effects/VehicleVFX.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/effects/ParticleEffect.h"
#include "vehicle/effects/SkidTrail.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPaceSpeed = 30.0f;   // metres per second for the full particle pace
constexpr float kScrapeSpeed = 1.0f;  // metres per second
constexpr float kScrapeGap = 5.0f;    // metres per second between two bodies

}  // namespace

void VehicleVFX::Fields(engine::FieldList& field) {
    field("MinTimeBetweenCollisions", MinTimeBetweenCollisions);
    field("DefaultCollisionParticles", DefaultCollisionParticles);
    field("CollisionParticlesList", CollisionParticlesList);
    field("TrailRef", TrailRef);
}

void VehicleVFX::Start() {
    // TrailRef is only a template to clone from, so its own object is switched off.
    if (TrailRef) TrailRef->GetObject().SetActive(false);
    vehicle = GetObject().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        engine::LogError("[{}] VehicleVFX without VehicleController in parent", GetObject().name);
        SetEnabled(false);
        return;
    }
    auto& events = vehicle->Events();
    enter_ = events.onCollisionEnter.Subscribe(
        *this, [this](VehicleController&, const engine::Collision& c) { Impact(c, false); });
    stay_ = events.onCollisionStay.Subscribe(
        *this, [this](VehicleController&, const engine::Collision& c) { Impact(c, true); });
    reset_ = events.onReset.Subscribe(*this, [this] { ResetAllTrails(); });
    restore_ = events.onRestore.Subscribe(*this, [this] { OnRestore(); });
    // Created without the vehicle as parent, so effects and released marks do not travel with it.
    parentForEffects_ = GetWorld().CreateObject("Effects for " + vehicle->GetObject().name);
    for (auto& wheel : vehicle->Wheels)
        if (wheel) ActiveTrails[wheel.Get()] = nullptr;
}

void VehicleVFX::OnDestroy() {
    if (!vehicle || !vehicle->IsAlive()) return;
    auto& events = vehicle->Events();
    events.onCollisionEnter.Unsubscribe(enter_);
    events.onCollisionStay.Unsubscribe(stay_);
    events.onReset.Unsubscribe(reset_);
    events.onRestore.Unsubscribe(restore_);
}

void VehicleVFX::Update() {
    if (!vehicle) return;
    // One random value serves every wheel this frame, so their particles vary together.
    const float q = engine::Random::Value();
    for (auto& handle : vehicle->Wheels)
        if (Wheel* wheel = handle.Get()) UpdateWheel(*wheel, q);
}

// The particles of the surface under one wheel, then its mark.
void VehicleVFX::UpdateWheel(Wheel& wheel, float q) {
    const bool slipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
    const SurfaceConfig* surface = wheel.CurrentSurfaceConfig();
    if (!wheel.IsDead() && vehicle->VehicleIsVisible() && surface && wheel.IsGrounded()) {
        ParticleEffect* effect = SurfaceEffect(slipping ? surface->SlipVFX : surface->IdleVFX);
        if (effect) {
            const float heat = surface->TemperatureDependent ? wheel.WheelTemperature : 1.0f;
            float pace = 1.0f;
            if (surface->VelocityDependent) {
                // Rim speed in metres per second from turns per minute: a radius of 0.3 at 500 RPM
                // gives about 15.7, so a pace of 0.52 even at standstill. Taking the larger of the
                // two speeds keeps particles coming from a wheel that spins on the spot.
                const float rim = wheel.Radius() * kPi * wheel.RPM() / 30.0f;
                pace =
                    engine::Clamp01(glm::max(vehicle->CurrentSpeed, std::fabs(rim)) / kPaceSpeed);
            }
            const float k = q * heat * pace;
            const engine::WheelHit& hit = wheel.GetHit();
            const auto& s = effect->Settings();
            engine::ParticleSpawn spawn;
            spawn.position = {wheel.Position.x, wheel.HitPoint.y, wheel.Position.z};
            spawn.velocity = hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip;
            if (auto* body = vehicle->RB()) spawn.velocity += body->Velocity();
            // Never smaller than a metre, however faint.
            spawn.size = glm::max(1.0f, k * s.startSize) / glm::max(s.startSize, 1e-3f);
            spawn.lifetime = k * s.lifetime;
            spawn.colour = glm::vec4(1.0f);
            // Very faint particles are dropped: a lifetime setting of 2.4 with k at 0.005 gives
            // 0.012 seconds and emits nothing.
            if (spawn.lifetime > 0.02f) effect->Emit(spawn);
        }
    }
    // Called even when no particles were emitted, because UpdateTrail must see slipping turn false
    // to release the mark.
    UpdateTrail(wheel, slipping && !wheel.IsDead() && !wheel.StopEmitFX && wheel.IsGrounded());
}

ParticleEffect* VehicleVFX::SurfaceEffect(const std::string& name) {
    if (name.empty() || !parentForEffects_) return nullptr;
    auto& effect = surfaceEffects_[name];
    if (!effect) {
        auto& world = GetWorld();
        // ParticleEffect::Awake reads Preset once, so the batch spans both the creation and the
        // assignment of the name.
        world.BeginBatch();
        auto* object = world.CreateObject(name, parentForEffects_.Get());
        auto* particles = object->AddComponent<ParticleEffect>();
        particles->Preset = name;
        world.EndBatch();
        effect = particles;
    }
    return effect.Get();
}

void VehicleVFX::UpdateTrail(Wheel& wheel, bool slipping) {
    auto& active = ActiveTrails[&wheel];
    glm::vec3 p(0.0f);
    // The mark lies 0.05 above the bottom of the wheel, measured along its up axis: a radius of
    // 0.35 gives an offset of -0.30.
    if (wheel.WheelView)
        p = wheel.WheelView->transform.Position() +
            wheel.GetTransform().Up() * (OffsetHitHeightForTrail - wheel.Radius());
    if (slipping && !active) {
        SkidTrail* trail = GetTrail(p);
        if (!trail) return;
        trail->GetObject().SetParent(&wheel.GetObject(), true);
        active = trail;
    }
    if (slipping && active) {
        active->GetTransform().SetPosition(p);
        active->Mark(wheel.GetHit().normal != glm::vec3(0.0f) ? wheel.GetHit().normal
                                                              : engine::kUp);
    } else if (!slipping && active) {
        SetTrailAsFree(active.Get());
        active = nullptr;
    }
}

SkidTrail* VehicleVFX::GetTrail(glm::vec3 position) {
    engine::Handle<SkidTrail> trail;
    // Handles whose trail has gone are thrown away until a live one turns up or the list runs out.
    while (!FreeTrails.empty() && !trail) {
        trail = FreeTrails.front();
        FreeTrails.pop_front();
    }
    if (!trail) {
        if (!TrailRef || !parentForEffects_) return nullptr;
        engine::Object* copy = engine::Resources::Clone(TrailRef->GetObject());
        if (!copy) return nullptr;
        copy->SetParent(parentForEffects_.Get(), true);
        trail = copy->GetComponent<SkidTrail>();
    }
    trail->GetTransform().SetPosition(position);
    trail->GetObject().SetActive(true);
    trail->Clear();
    return trail.Get();
}

void VehicleVFX::SetTrailAsFree(SkidTrail* trail) {
    if (!trail) return;
    // Taken off the wheel so the mark stays on the road. It joins the free list only after the
    // wait, so a wheel that slips again meanwhile takes another trail.
    trail->GetObject().SetParent(parentForEffects_.Get(), true);
    StartRoutine(FreeWhenFaded(trail));
}

// The mark stays where it was drawn for its time, then waits to be used again.
engine::Routine VehicleVFX::FreeWhenFaded(engine::Handle<SkidTrail> trail) {
    co_await engine::Seconds{trail ? trail->Time : 0.0f};
    // The trail may have been destroyed during the wait, so the handle is tested again.
    if (!trail) co_return;
    trail->Clear();
    trail->GetObject().SetActive(false);
    FreeTrails.push_back(trail);
}

void VehicleVFX::ResetAllTrails() {
    for (auto& [wheel, trail] : ActiveTrails) {
        if (trail) SetTrailAsFree(trail.Get());
        trail = nullptr;
    }
}

void VehicleVFX::Impact(const engine::Collision& collision, bool stay) {
    if (!vehicle || !vehicle->VehicleIsVisible()) return;
    // Lasting contact counts only as scraping: the vehicle must move at 1 m/s or more and, against
    // another body, their velocities must differ by more than 5 m/s.
    if (stay) {
        if (vehicle->CurrentSpeed < kScrapeSpeed) return;
        if (collision.rigidbody && vehicle->RB() &&
            glm::length(collision.rigidbody->Velocity() - vehicle->RB()->Velocity()) <= kScrapeGap)
            return;
    }
    // Enter and stay share this timer, and contacts filtered out above do not restart it.
    if (engine::Time::time - LastCollisionTime < MinTimeBetweenCollisions) return;
    LastCollisionTime = engine::Time::time;
    const float speed = glm::length(collision.relativeVelocity);
    const glm::vec3 direction =
        speed > 1e-5f ? collision.relativeVelocity / speed : glm::vec3(0.0f);
    const glm::vec3 normal =
        collision.contacts.empty() ? glm::vec3(0.0f) : collision.contacts[0].normal;
    // The part of the speed along the contact normal: 10 m/s at 60 degrees to it gives 5, while a
    // pure slide or an empty contact list gives 0.
    const float strength = speed * std::fabs(glm::dot(direction, normal));
    const int layer = collision.object ? collision.object->layer : 0;
    ParticleEffect* particles = DefaultCollisionParticles.Get();
    // The first match wins and replaces the default. The mask is tested at the layer's bit, so
    // layer 3 needs the bit worth 8, and the range includes its minimum but not its maximum.
    for (const auto& entry : CollisionParticlesList)
        if (((entry.CollisionLayer >> layer) & 1) && strength >= entry.MinMagnitudeCollision &&
            strength < entry.MaxMagnitudeCollision) {
            particles = entry.Particles.Get();
            break;
        }
    if (!particles) return;
    for (const auto& contact : collision.contacts) {
        // One effect serves each contact in turn; Play takes up the new position before it emits.
        particles->GetTransform().SetPosition(contact.point);
        particles->Play();
    }
}

}  // namespace Tovr
