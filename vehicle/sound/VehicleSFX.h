#pragma once
// What any vehicle sounds like against the world: a rolling or skidding loop
// for each ground surface under its wheels, scraping loops while the body
// grinds along something, knocks when the suspension bottoms, and crash
// sounds chosen by what was hit and how hard. CarSFX adds the engine.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/physics/Collision.h"

namespace engine {
class SoundSource;
}

namespace Tovr {

class VehicleController;
struct SurfaceConfig;

class VehicleSFX : public engine::Component {
public:
    struct ColissionEvent {
        std::string AudioClip;
        int CollisionMask = ~0;  // layer mask
        float MinMagnitudeCollision = 0.0f, MaxMagnitudeCollision = 1e9f;
        void Fields(engine::FieldList& field) {
            field("AudioClip", AudioClip);
            field("CollisionMask", CollisionMask);
            field("MinMagnitudeCollision", MinMagnitudeCollision);
            field("MaxMagnitudeCollision", MaxMagnitudeCollision);
        }
    };

    float LowSuspensionForce = 0.2f, MediumSuspensionForce = 0.4f, HighSuspensionForce = 0.6f;
    std::string LowSuspensionClip, MediumSuspensionClip, HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f;  // seconds
    engine::Handle<engine::SoundSource> WheelsEffectSourceRef;
    float MinTimeBetweenCollisions = 0.1f;  // seconds
    float DefaultMagnitudeDivider = 20.0f;
    std::string DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;
    engine::Handle<engine::SoundSource> FrictionEffectSourceRef;
    float PlayFrictionTime = 0.5f;  // seconds a scrape fades over
    std::string DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;
    engine::Handle<engine::SoundSource> OtherEffectsSource;

    void Fields(engine::FieldList& field) override;

    /// The loop of a surface, for tests and the HUD's sound check: its volume now.
    float SurfaceVolume(const SurfaceConfig* surface) const;
    int LoopSourceCount() const { return int(_wheelSounds.size() + FrictionSounds.size()); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Plays a clip by path once on the effects source.
    void PlayOnce(const std::string& clip, float volume);

    VehicleController* Vehicle = nullptr;

private:
    struct WheelSoundData {
        engine::Handle<engine::SoundSource> Source;
        float Slip = 0.0f;
        int WheelsCount = 0;
    };
    struct FrictionSoundData {
        engine::Handle<engine::SoundSource> Source;
        double LastFrictionTime = -1e9;
    };

    void UpdateWheels();
    void UpdateFriction();
    void UpdateSuspension();
    void OnCollision(const engine::Collision& collision);
    void OnScrape(const engine::Collision& collision);
    void Scrape(const engine::Collision& collision, float strength);
    engine::SoundSource* AddLoop(engine::SoundSource& model, const std::string& clip);

    std::map<const SurfaceConfig*, WheelSoundData> _wheelSounds;
    std::map<std::string, FrictionSoundData> FrictionSounds;
    std::string CurrentFrictionClip;
    double LastCollisionTime = -1e9, _startTime = 0.0;
    std::map<std::string, double> LastPlaySoundTime;
    engine::Connection _enter, _stay;
};

}  // namespace Tovr
