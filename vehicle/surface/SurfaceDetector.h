#pragma once
// Ground surfaces by physics layer: the grip factor a wheel gets on each, and
// the sound and particles of rolling and skidding on it. One detector per
// driving scene; other layers, and wheels in the air, get the default.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/patterns/Singleton.h"

namespace Tovr {

/// A physics layer number.
struct Layer {
    int value = 0;
    operator int() const { return value; }
};

struct SurfaceConfig {
    std::string Name;
    std::string IdleVFX, SlipVFX;  // particle set-ups by name (see VehicleVFX)
    std::string IdleSFX, SlipSFX;  // sound clips by resource path
    Tovr::Layer Layer;
    float Stiffness = 1.0f;
    bool TemperatureDependent = false;
    bool VelocityDependent = false;

    void Fields(engine::FieldList& field) {
        field("Name", Name);
        field("IdleVFX", IdleVFX);
        field("SlipVFX", SlipVFX);
        field("IdleSFX", IdleSFX);
        field("SlipSFX", SlipSFX);
        field("Layer", Layer.value);
        field("Stiffness", Stiffness);
        field("TemperatureDependent", TemperatureDependent);
        field("VelocityDependent", VelocityDependent);
    }
};

class SurfaceDetector : public Singleton<SurfaceDetector> {
public:
    SurfaceConfig DefaultConfig;
    std::vector<SurfaceConfig> _configs;

    void Fields(engine::FieldList& field) override {
        Singleton::Fields(field);
        field("DefaultConfig", DefaultConfig);
        field("_configs", _configs);
    }

    /// The record of the layer, else the default.
    const SurfaceConfig* GetConfig(int layer) const;
    /// The scene detector's default, or a built-in asphalt-like one.
    static const SurfaceConfig* Default();

private:
    void AwakeSingleton() override;
    std::map<int, const SurfaceConfig*> _configsDict;
};

// The older per-object ground lookup, kept for scenes that carry it: an object
// names its own ground record through an IGroundEntity component. Nothing in
// the driving flow asks it; wheels read the surface detector above.

struct GroundConfig {
    std::string Caption;
    std::string IdleAudioClip, SlipAudioClip;  // sound clips by resource path
    std::string IdleParticles, SlipParticles;  // particle set-ups by name
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    float WheelStiffness = 1.0f;

    void Fields(engine::FieldList& field) {
        field("Caption", Caption);
        field("IdleAudioClip", IdleAudioClip);
        field("SlipAudioClip", SlipAudioClip);
        field("IdleParticles", IdleParticles);
        field("SlipParticles", SlipParticles);
        field("TemperatureDependent", TemperatureDependent);
        field("SpeedDependent", SpeedDependent);
        field("WheelStiffness", WheelStiffness);
    }
};

class IGroundEntity : public engine::Component {
public:
    virtual const GroundConfig& GetGroundConfig(glm::vec3 position) const = 0;
};

/// The same ground record wherever on the object a wheel stands.
class ObjectGroundEntity : public IGroundEntity {
public:
    Tovr::GroundConfig GroundConfig;

    void Fields(engine::FieldList& field) override { field("GroundConfig", GroundConfig); }
    const Tovr::GroundConfig& GetGroundConfig(glm::vec3) const override { return GroundConfig; }
};

class GroundDetectionOld : public Singleton<GroundDetectionOld> {
public:
    GroundConfig _defaultGroundConfig;
    SurfaceConfig _config;

    void Fields(engine::FieldList& field) override {
        Singleton::Fields(field);
        field("_defaultGroundConfig", _defaultGroundConfig);
        field("_config", _config);
    }

    /// The default record; without a lookup in the scene one is made from the
    /// vehicle settings' template first.
    static const GroundConfig& DefaultGroundConfig();
    /// The object's ground component, or null; asked once per object and kept.
    static IGroundEntity* GetGroundEntity(engine::Object& object);

private:
    struct CachedEntity {
        engine::Handle<engine::Object> object;  // tells a reused address from the object asked
        engine::Handle<IGroundEntity> entity;
    };
    std::map<const engine::Object*, CachedEntity> _entities;
};

}  // namespace Tovr
