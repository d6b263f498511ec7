/*
 * Builds the engine's sound layers once in Start and then drives them every frame from the car's
 * state. Start gives each non-empty engine clip its own source, reusing the reference source for a
 * matching clip and cloning it for the others, and _ranges holds the engine share up to which each
 * layer is at full volume. Update steers engine, turbo and boost, while backfires and gear changes
 * arrive as events and play as one-shots through the base class.
 */
#include "vehicle/sound/CarSFX.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "engine/scene/audio/SoundSource.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {

constexpr float kFadeIn = 0.2f, kFadeOut = 0.3f;  // shares of the engine's range
constexpr float kBlowOffTurbo = 0.2f, kLifted = 0.2f;

// The name is stored even when no clip could be loaded, so later comparisons by name still work.
void UseClip(engine::SoundSource& source, const std::string& clip) {
    source.Clip = clip;
    if (auto* audio = engine::AudioSceneSystem::Get())
        if (auto loaded = audio->LoadClip(clip)) source.SetClip(loaded);
}

}  // namespace

void CarSFX::Fields(engine::FieldList& field) {
    VehicleSFX::Fields(field);
    field("EngineSourceRef", EngineSourceRef);
    field("LowEngineClip", LowEngineClip);
    field("MediumEngineClip", MediumEngineClip);
    field("HighEngineClip", HighEngineClip);
    field("MinEnginePitch", MinEnginePitch);
    field("MaxEnginePitch", MaxEnginePitch);
    field("TurboSource", TurboSource);
    field("TurboBlowOffClip", TurboBlowOffClip);
    field("MaxBlowOffVolume", MaxBlowOffVolume);
    field("MinTimeBetweenBlowOffSounds", MinTimeBetweenBlowOffSounds);
    field("MaxTurboVolume", MaxTurboVolume);
    field("MinTurboPith", MinTurboPith);
    field("MaxTurboPith", MaxTurboPith);
    field("BoostSource", BoostSource);
    field("BackFireClips", BackFireClips);
    field("GearShiftClip", GearShiftClip);
}

void CarSFX::Start() {
    VehicleSFX::Start();
    // The base Start has to run first, since it finds Vehicle. The cast gives null when there is
    // no vehicle or it is not a car, and the component then switches itself off.
    Car = dynamic_cast<CarController*>(Vehicle);
    if (EngineSourceRef) EngineSourceRef->Play();
    if (!Car) {
        engine::LogError("[{}] CarSFX without CarController in parent", GetObject().name);
        SetEnabled(false);
        return;
    }
    if (!Car->Engine.EnableBoost && BoostSource) BoostSource->Stop();
    if (!Car->Engine.EnableTurbo && TurboSource) TurboSource->Stop();
    _backFire = Car->BackFireAction.Subscribe(*this, [this] { BackFire(); });
    _gear =
        Car->OnChangeGearAction.Subscribe(*this, [this](int) { PlayOnce(GearShiftClip, 0.5f); });

    std::vector<std::string> layers;
    for (const std::string* clip : {&LowEngineClip, &MediumEngineClip, &HighEngineClip})
        if (!clip->empty()) layers.push_back(*clip);
    // These are upper limits in shares of the engine's range, from the lowest layer up, and the
    // last one is always 1 so the top layer never fades out.
    if (layers.size() == 3)
        _ranges = {0.3f, 0.6f, 1.0f};
    else if (layers.size() == 2)
        _ranges = {0.3f, 1.0f};
    else
        _ranges = {1.0f};
    // With no layers _engineSources stays empty, and UpdateEngine then only pitches the reference
    // source.
    if (layers.empty()) return;
    if (!EngineSourceRef) {
        engine::LogError("Engine source is NULL");
        return;
    }
    bool refServes = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        engine::SoundSource* source = nullptr;
        // The reference can serve a single layer; a second layer with the same clip gets a clone.
        if (EngineSourceRef->Clip == layers[i] && !refServes) {
            source = EngineSourceRef.Get();
            refServes = true;
            if (auto* parent = source->GetObject().Parent())
                source->GetObject().SetParent(parent, false);
        } else {
            engine::Object* copy = engine::Resources::Clone(EngineSourceRef->GetObject(),
                                                            EngineSourceRef->GetObject().Parent());
            source = copy ? copy->GetComponent<engine::SoundSource>() : nullptr;
            if (!source) continue;
            UseClip(*source, layers[i]);
            source->Play();
        }
        source->GetObject().name = fmt::format("Engine source ({})", i);
        _engineSources.push_back(source);
    }
    // A reference that serves no layer would go on playing its own clip over the others. It goes
    // last because the clones are made from it.
    if (!refServes) GetWorld().Destroy(&EngineSourceRef->GetObject());
}

void CarSFX::OnDestroy() {
    if (Car && Car->IsAlive()) {
        Car->BackFireAction.Unsubscribe(_backFire);
        Car->OnChangeGearAction.Unsubscribe(_gear);
    }
    VehicleSFX::OnDestroy();
}

void CarSFX::Update() {
    VehicleSFX::Update();
    if (!Car) return;
    UpdateEngine();
    UpdateTurbo();
    UpdateBoost();
}

// Maps MinRPM..MaxRPM to 0..1: with 1000 and 7000, 4000 rpm gives 0.5. An empty or reversed range
// gives 0 instead of a bad division.
float CarSFX::EngineShare() const {
    if (!Car) return 0.0f;
    const float range = Car->Engine.MaxRPM - Car->Engine.MinRPM;
    return range > 0.0f ? engine::Clamp01((Car->EngineRPM - Car->Engine.MinRPM) / range) : 0.0f;
}

void CarSFX::UpdateEngine() {
    const float r = EngineShare();
    const float pitch = MinEnginePitch + (MaxEnginePitch - MinEnginePitch) * r;
    if (_engineSources.empty()) {
        if (EngineSourceRef) EngineSourceRef->Pitch = pitch;
        return;
    }
    if (_engineSources.size() < 2) return;
    for (size_t i = 0; i < _engineSources.size(); ++i) {
        engine::SoundSource* source = _engineSources[i].Get();
        if (!source) continue;
        source->Pitch = pitch;
        float volume;
        // Each layer fades in below the previous layer's limit and out above its own. With limits
        // 0.3, 0.6 and 1 and r = 0.4, the first gets (0.3 + 0.3 - 0.4) / 0.3, about 0.67, the
        // second is full, and the third is just at 0.
        if (i > 0 && r < _ranges[i - 1])
            volume = engine::Clamp01((r - _ranges[i - 1] + kFadeIn) / kFadeIn);
        else if (r <= _ranges[i])
            volume = 1.0f;
        else
            volume = engine::Clamp01((_ranges[i] + kFadeOut - r) / kFadeOut);
        source->Volume = volume;
        // An inaudible layer is stopped and starts again as soon as it has some volume.
        if (volume < 1e-6f) {
            if (source->IsPlaying()) source->Stop();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void CarSFX::UpdateTurbo() {
    if (!Car->Engine.EnableTurbo || !TurboSource) return;
    const float t = engine::Clamp01(Car->CurrentTurbo);
    TurboSource->Volume = MaxTurboVolume * t;
    TurboSource->Pitch = MinTurboPith + (MaxTurboPith - MinTurboPith) * t;
    if (!TurboSource->IsPlaying()) TurboSource->Play();
    // A gear change counts as lifting off, even with the throttle still down.
    const bool lifted = Car->CurrentAcceleration < kLifted || Car->ChangeGearTimer() > 0.0f;
    // The gap is measured in unscaled time, so slow motion does not stretch it. LastBlowOffTime
    // starts far in the past, so the first blow-off is not held back.
    if (Car->CurrentTurbo > kBlowOffTurbo && lifted &&
        engine::Time::unscaledTime - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        PlayOnce(TurboBlowOffClip, Car->CurrentTurbo * MaxBlowOffVolume);
        LastBlowOffTime = engine::Time::unscaledTime;
    }
}

void CarSFX::UpdateBoost() {
    if (!Car->Engine.EnableBoost || !BoostSource) return;
    // Testing IsPlaying makes this act on changes only, so a running loop is not restarted each
    // frame.
    if (Car->InBoost && !BoostSource->IsPlaying()) BoostSource->Play();
    if (!Car->InBoost && BoostSource->IsPlaying()) BoostSource->Stop();
}

void CarSFX::BackFire() {
    if (BackFireClips.empty()) return;
    PlayOnce(BackFireClips[size_t(engine::Random::Range(0, int(BackFireClips.size())))], 1.0f);
}

}  // namespace Tovr
