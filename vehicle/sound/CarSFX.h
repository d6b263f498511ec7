#pragma once
// The car's own sounds on top of the vehicle's: the engine from up to three
// loops cross-faded and pitched by engine speed, the turbo's whine and its
// blow-off when the driver lifts, the boost loop, backfire pops and the clunk
// of a gear change.

#include <string>
#include <vector>

#include "vehicle/sound/VehicleSFX.h"

namespace Tovr {

class CarController;

class CarSFX : public VehicleSFX {
public:
    engine::Handle<engine::SoundSource> EngineSourceRef;
    std::string LowEngineClip, MediumEngineClip, HighEngineClip;
    float MinEnginePitch = 0.5f, MaxEnginePitch = 1.5f;
    engine::Handle<engine::SoundSource> TurboSource;
    std::string TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f, MinTimeBetweenBlowOffSounds = 1.0f;  // seconds, real time
    float MaxTurboVolume = 0.5f, MinTurboPith = 0.5f, MaxTurboPith = 1.5f;
    engine::Handle<engine::SoundSource> BoostSource;
    std::vector<std::string> BackFireClips;
    std::string GearShiftClip;

    void Fields(engine::FieldList& field) override;

    const std::vector<engine::Handle<engine::SoundSource>>& EngineSources() const {
        return _engineSources;
    }
    const std::vector<float>& EngineSourcesRanges() const { return _ranges; }
    /// The engine speed as a share of its range, 0..1, as the layers hear it.
    float EngineShare() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateEngine();
    void UpdateTurbo();
    void UpdateBoost();
    void BackFire();

    CarController* Car = nullptr;
    double LastBlowOffTime = -1e9;
    std::vector<float> _ranges{1.0f};
    std::vector<engine::Handle<engine::SoundSource>> _engineSources;
    engine::Connection _backFire, _gear;
};

}  // namespace Tovr
