/*
 * Turns the vehicle's motion and contacts into sound. Collision events arrive through
 * subscriptions made in Start: a new contact plays a one-shot, while a lasting one starts or
 * refreshes a friction loop and stamps its time. Update then sets the volumes of the wheel and
 * friction loops and listens for suspension knocks. Loops are created on demand by AddLoop and
 * kept in maps, by surface for wheels and by clip for friction, while one-shots share
 * OtherEffectsSource through PlayOnce.
 */
#include "vehicle/sound/VehicleSFX.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "engine/scene/audio/SoundSource.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/surface/SurfaceDetector.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kSkidSlip = 0.9f;
constexpr float kLoopSpeed = 30.0f;   // metres per second for a full rolling loop
constexpr float kScrapeSpeed = 1.0f;  // metres per second
constexpr float kScrapeGap = 5.0f;    // metres per second between two bodies
constexpr double kQuietStart = 0.5;   // seconds after the scene starts without knocks

// The relative term can never exceed the value itself, so the tiny fixed limit decides: only a
// volume that has practically reached zero counts.
bool NearZero(float v) {
    return std::fabs(v) < std::max(1e-6f * std::fabs(v), 8.0f * std::numeric_limits<float>::min());
}

// Gives null for an empty path or without an audio system, so callers test the result before using
// it.
std::shared_ptr<const engine::AudioClip> ClipAt(const std::string& path) {
    auto* audio = engine::AudioSceneSystem::Get();
    return audio && !path.empty() ? audio->LoadClip(path) : nullptr;
}

}  // namespace

void VehicleSFX::Fields(engine::FieldList& field) {
    field("LowSuspensionForce", LowSuspensionForce);
    field("LowSuspensionClip", LowSuspensionClip);
    field("MediumSuspensionForce", MediumSuspensionForce);
    field("MediumSuspensionClip", MediumSuspensionClip);
    field("HighSuspensionForce", HighSuspensionForce);
    field("HighSuspensionClip", HighSuspensionClip);
    field("MinTimeBetweenSuspensionSounds", MinTimeBetweenSuspensionSounds);
    field("WheelsEffectSourceRef", WheelsEffectSourceRef);
    field("MinTimeBetweenCollisions", MinTimeBetweenCollisions);
    field("DefaultMagnitudeDivider", DefaultMagnitudeDivider);
    field("DefaultCollisionClip", DefaultCollisionClip);
    field("CollisionEvents", CollisionEvents);
    field("FrictionEffectSourceRef", FrictionEffectSourceRef);
    field("PlayFrictionTime", PlayFrictionTime);
    field("DefaultFrictionClip", DefaultFrictionClip);
    field("FrictionEvents", FrictionEvents);
    field("OtherEffectsSource", OtherEffectsSource);
}

void VehicleSFX::Start() {
    // Taken before anything else because UpdateSuspension measures its quiet period from here.
    _startTime = engine::Time::time;
    Vehicle = GetObject().GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        engine::LogError("[{}] VehicleSFX without VehicleController in parent", GetObject().name);
        SetEnabled(false);
        return;
    }
    _enter = Vehicle->Events().onCollisionEnter.Subscribe(
        *this, [this](VehicleController&, const engine::Collision& c) { OnCollision(c); });
    _stay = Vehicle->Events().onCollisionStay.Subscribe(
        *this, [this](VehicleController&, const engine::Collision& c) { OnScrape(c); });
    if (WheelsEffectSourceRef) WheelsEffectSourceRef->Volume = 0.0f;
    if (FrictionEffectSourceRef) {
        FrictionEffectSourceRef->Volume = 0.0f;
        // Registering the reference under its own clip lets Scrape reuse it instead of adding a
        // second source for that clip.
        FrictionSounds[FrictionEffectSourceRef->Clip] = {FrictionEffectSourceRef,
                                                         engine::Time::time};
        FrictionEffectSourceRef->Stop();
    }
}

void VehicleSFX::OnDestroy() {
    if (Vehicle && Vehicle->IsAlive()) {
        Vehicle->Events().onCollisionEnter.Unsubscribe(_enter);
        Vehicle->Events().onCollisionStay.Unsubscribe(_stay);
    }
    // The loops sit on the objects of their reference sources, which may outlive this component,
    // so they are silenced here.
    for (auto& [surface, data] : _wheelSounds)
        if (data.Source) data.Source->Stop();
    for (auto& [clip, data] : FrictionSounds)
        if (data.Source) data.Source->Stop();
}

void VehicleSFX::Update() {
    if (!Vehicle) return;
    UpdateWheels();
    UpdateFriction();
    UpdateSuspension();
}

// Adds a source beside the model with the same spatial settings. It starts silent and stopped; the
// callers decide when it plays, and the update methods set its volume and pitch.
engine::SoundSource* VehicleSFX::AddLoop(engine::SoundSource& model, const std::string& clip) {
    auto* source = model.GetObject().AddComponent<engine::SoundSource>();
    source->Loop = true;
    source->PlayOnAwake = model.PlayOnAwake;
    source->SpatialBlend = model.SpatialBlend;
    source->MinDistance = model.MinDistance;
    source->MaxDistance = model.MaxDistance;
    source->Group = "Sounds";
    source->Volume = 0.0f;
    source->Clip = clip;
    if (auto loaded = ClipAt(clip)) source->SetClip(loaded);
    source->Stop();
    return source;
}

// Works in two passes: the wheels first report to their surface's entry, then each entry drives
// its loop. Wheels on the same surface thus share one loop, which follows the strongest slip among
// them.
void VehicleSFX::UpdateWheels() {
    for (auto& handle : Vehicle->Wheels) {
        Wheel* wheel = handle.Get();
        if (!wheel || wheel->IsDead() || !WheelsEffectSourceRef) continue;
        const SurfaceConfig* surface = wheel->CurrentSurfaceConfig();
        if (!surface) continue;
        auto& data = _wheelSounds[surface];
        if (!data.Source) data.Source = AddLoop(*WheelsEffectSourceRef, surface->IdleSFX);
        data.WheelsCount += 1;
        data.Slip = glm::max(data.Slip, wheel->SlipNormalized);
    }
    const float speed = engine::Clamp01(Vehicle->CurrentSpeed / kLoopSpeed);
    for (auto& [surface, data] : _wheelSounds) {
        engine::SoundSource* source = data.Source.Get();
        if (!source) continue;
        const bool skid = data.Slip >= kSkidSlip;
        const std::string& clip = skid ? surface->SlipSFX : surface->IdleSFX;
        // A skid is as loud as its slip less 0.5, so 0.9 gives 0.4 and 1.5 or more gives full
        // volume. Plain rolling follows speed: 15 m/s gives 0.5.
        float target = skid ? engine::Clamp01(data.Slip - 0.5f) : speed;
        // A surface without a clip keeps the old one, so the loop can fade out instead of being
        // cut. The name is stored even if loading fails, which prevents a new attempt every frame.
        if (!clip.empty() && clip != source->Clip) {
            source->Clip = clip;
            if (auto loaded = ClipAt(clip)) source->SetClip(loaded);
        }
        if (speed == 0.0f || data.WheelsCount == 0 || clip.empty()) target = 0.0f;
        // Closes part of the gap each frame: at 0.02 s a fifth of it, so from 0 towards 0.5 the
        // volume first reaches 0.1. The clamp prevents overshooting in frames longer than 0.1 s.
        source->Volume +=
            (target - source->Volume) * engine::Clamp01(engine::Time::deltaTime * 10.0f);
        source->Pitch = 0.7f + 0.5f * engine::Clamp01(source->Volume);
        // Cleared for the next frame's count. A surface that no wheel touches then has a count of
        // 0 and fades out.
        data.Slip = 0.0f;
        data.WheelsCount = 0;
        if (NearZero(source->Volume)) {
            if (source->IsPlaying()) source->Stop();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

float VehicleSFX::SurfaceVolume(const SurfaceConfig* surface) const {
    auto it = _wheelSounds.find(surface);
    return it != _wheelSounds.end() && it->second.Source ? it->second.Source->Volume : 0.0f;
}

void VehicleSFX::OnScrape(const engine::Collision& collision) {
    if (Vehicle->CurrentSpeed < kScrapeSpeed) return;
    // Two bodies moving almost together make no scraping sound: at 20 and 17 m/s in the same
    // direction the difference is 3, below the gap. Contacts without a rigid body skip this test.
    if (collision.rigidbody && Vehicle->RB() &&
        glm::length(collision.rigidbody->Velocity() - Vehicle->RB()->Velocity()) <= kScrapeGap)
        return;
    Scrape(collision, glm::length(collision.relativeVelocity));
}

void VehicleSFX::Scrape(const engine::Collision& collision, float strength) {
    if (Vehicle->CurrentSpeed < kScrapeSpeed || !FrictionEffectSourceRef) return;
    const int layer = collision.object ? collision.object->layer : 0;
    std::string clip = DefaultFrictionClip;
    // The first event that matches both the layer bit and the strength wins, so their order
    // matters. The lower limit is included and the upper one is not, so adjoining ranges do not
    // overlap.
    for (const auto& e : FrictionEvents)
        if (((e.CollisionMask >> layer) & 1) && strength >= e.MinMagnitudeCollision &&
            strength < e.MaxMagnitudeCollision) {
            clip = e.AudioClip;
            break;
        }
    CurrentFrictionClip = clip;
    auto& data = FrictionSounds[clip];
    if (!data.Source) data.Source = AddLoop(*FrictionEffectSourceRef, clip);
    if (!data.Source->IsPlaying()) data.Source->Play();
    // This stamp keeps the loop audible; UpdateFriction fades it once contacts stop renewing it.
    data.LastFrictionTime = engine::Time::time;
}

void VehicleSFX::UpdateFriction() {
    const float speed = engine::Clamp01(Vehicle->CurrentSpeed / kLoopSpeed);
    for (auto& [clip, data] : FrictionSounds) {
        engine::SoundSource* source = data.Source.Get();
        if (!source || !source->IsPlaying()) continue;
        const float elapsed = float(engine::Time::time - data.LastFrictionTime);
        if (elapsed > PlayFrictionTime) {
            source->Pitch = 0.0f;
            source->Volume = 0.0f;
            source->Stop();
        } else {
            source->Pitch = 0.4f + 0.8f * speed;
            // The volume falls linearly with the time since the last contact. At 15 m/s, halfway
            // through PlayFrictionTime, it is 0.5 * 0.5 = 0.25.
            source->Volume = speed * (1.0f - elapsed / PlayFrictionTime);
        }
    }
}

void VehicleSFX::UpdateSuspension() {
    // Leaves out the knocks of the vehicle settling on its springs after the start.
    if (engine::Time::time - _startTime < kQuietStart) return;
    if (LowSuspensionClip.empty() && MediumSuspensionClip.empty() && HighSuspensionClip.empty())
        return;
    Wheel* hardest = nullptr;
    // Only the wheel with the largest suspension change is heard, so a bump under several wheels
    // makes one knock.
    for (auto& handle : Vehicle->Wheels)
        if (handle && (!hardest || handle->SuspensionPosDiff > hardest->SuspensionPosDiff))
            hardest = handle.Get();
    if (!hardest || !hardest->WheelCollider()) return;
    // A change of 0.2 on a 0.2 m suspension gives 0.4, which plays at volume 0.8 if it reaches a
    // threshold.
    const float force =
        hardest->SuspensionPosDiff * hardest->WheelCollider()->SuspensionDistance * 10.0f;
    const std::string* clip = nullptr;
    // Tested from the hardest down; a level without a clip falls through to the next softer one.
    if (force >= HighSuspensionForce && !HighSuspensionClip.empty())
        clip = &HighSuspensionClip;
    else if (force >= MediumSuspensionForce && !MediumSuspensionClip.empty())
        clip = &MediumSuspensionClip;
    else if (force >= LowSuspensionForce && !LowSuspensionClip.empty())
        clip = &LowSuspensionClip;
    if (!clip) return;
    // The gap is kept per clip, so a hard knock can still follow a soft one at once.
    auto last = LastPlaySoundTime.find(*clip);
    if (last != LastPlaySoundTime.end() &&
        engine::Time::time - last->second < MinTimeBetweenSuspensionSounds)
        return;
    PlayOnce(*clip, engine::Clamp01(force + 0.4f));
    LastPlaySoundTime[*clip] = engine::Time::time;
}

void VehicleSFX::OnCollision(const engine::Collision& collision) {
    if (!Vehicle->VehicleIsVisible()) return;
    // One gap covers all collisions, so a pile of contacts gives a single hit. Contacts of an
    // unseen vehicle return earlier and do not use it up.
    if (engine::Time::time - LastCollisionTime < MinTimeBetweenCollisions) return;
    LastCollisionTime = engine::Time::time;
    float strength = glm::length(collision.relativeVelocity);
    // Against another body, the difference of the two velocities replaces the contact's own
    // relative velocity.
    if (collision.rigidbody && Vehicle->RB())
        strength = glm::length(collision.rigidbody->Velocity() - Vehicle->RB()->Velocity());
    const int layer = collision.object ? collision.object->layer : 0;
    std::string clip = DefaultCollisionClip;
    float divider = DefaultMagnitudeDivider;
    for (const auto& e : CollisionEvents)
        if (((e.CollisionMask >> layer) & 1) && strength >= e.MinMagnitudeCollision &&
            strength < e.MaxMagnitudeCollision) {
            clip = e.AudioClip;
            // The upper limit of the matched range is the strength heard at full volume. An
            // open-ended range has no useful limit, so the default divider stands in.
            divider = std::isfinite(e.MaxMagnitudeCollision) && e.MaxMagnitudeCollision < 1e8f
                          ? e.MaxMagnitudeCollision
                          : DefaultMagnitudeDivider;
            break;
        }
    // The cap keeps wide ranges audible: a limit of 60 becomes 40, so a strength of 30 plays at
    // 0.75. A divider of 0 means full volume and avoids the division.
    divider = glm::clamp(divider, 0.0f, 40.0f);
    PlayOnce(clip, divider > 0.0f ? engine::Clamp01(strength / divider) : 1.0f);
}

// Without a source or a loadable clip nothing plays, so callers may pass clips that were left
// empty.
void VehicleSFX::PlayOnce(const std::string& clip, float volume) {
    if (!OtherEffectsSource) return;
    if (auto loaded = ClipAt(clip)) OtherEffectsSource->PlayOneShot(loaded, volume);
}

}  // namespace Tovr
