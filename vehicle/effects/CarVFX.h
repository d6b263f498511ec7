#pragma once
// The car's own effects on top of the vehicle's: exhaust puffs while the
// engine pulls, boost flames, backfire flashes, and engine smoke that thickens
// in three stages as the engine is damaged, until a repair clears it.

#include <vector>

#include "vehicle/effects/VehicleVFX.h"

namespace Tovr {

class CarController;

class CarVFX : public VehicleVFX {
public:
    std::vector<engine::Handle<ParticleEffect>> ExhaustParticles, BackFireParticles, BoostParticles;
    engine::Handle<ParticleEffect> EngineHealth75Particles, EngineHealth50Particles,
        EngineHealth25Particles;

    void Fields(engine::FieldList& field) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnRestore() override;

private:
    void OnEngineHealth();
    void DisableEngineParticles();
    void BackFire();

    CarController* _car = nullptr;
    engine::Connection _health, _backFire;
};

}  // namespace Tovr
