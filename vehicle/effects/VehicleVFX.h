#pragma once
// What a vehicle shows of its contact with the world: dust, smoke or spray
// at each wheel's patch (as the ground surface says), skid marks while a
// wheel slips, kept in a free list and reused once faded, and impact
// particles chosen by what was hit and how hard. CarVFX adds the car's own.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/scene/physics/Collision.h"

namespace Tovr {

class ParticleEffect;
class SkidTrail;
class VehicleController;
class Wheel;

class VehicleVFX : public engine::Component {
public:
    static constexpr float OffsetHitHeightForTrail = 0.05f;  // metres

    struct CollissionParticles {
        engine::Handle<ParticleEffect> Particles;
        int CollisionLayer = ~0;  // layer mask
        float MinMagnitudeCollision = 0.0f, MaxMagnitudeCollision = 1e9f;
        void Fields(engine::FieldList& field) {
            field("Particles", Particles);
            field("CollisionLayer", CollisionLayer);
            field("MinMagnitudeCollision", MinMagnitudeCollision);
            field("MaxMagnitudeCollision", MaxMagnitudeCollision);
        }
    };

    float MinTimeBetweenCollisions = 0.1f;  // seconds
    engine::Handle<ParticleEffect> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Handle<SkidTrail> TrailRef;

    void Fields(engine::FieldList& field) override;

    /// Lets go of every wheel's mark (also on a reset).
    void ResetAllTrails();
    engine::Object* ParentForEffects() const { return parentForEffects_.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnRestore() {}
    VehicleController* vehicle = nullptr;

private:
    void UpdateWheel(Wheel& wheel, float q);
    void UpdateTrail(Wheel& wheel, bool slipping);
    SkidTrail* GetTrail(glm::vec3 position);
    void SetTrailAsFree(SkidTrail* trail);
    engine::Routine FreeWhenFaded(engine::Handle<SkidTrail> trail);
    ParticleEffect* SurfaceEffect(const std::string& name);
    void Impact(const engine::Collision& collision, bool stay);

    std::map<Wheel*, engine::Handle<SkidTrail>> ActiveTrails;
    std::deque<engine::Handle<SkidTrail>> FreeTrails;
    std::map<std::string, engine::Handle<ParticleEffect>> surfaceEffects_;
    engine::Handle<engine::Object> parentForEffects_;
    double LastCollisionTime = -1e9;
    engine::Connection enter_, stay_, reset_, restore_;
};

}  // namespace Tovr
