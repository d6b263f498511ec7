#pragma once
// Ground surfaces by physics layer: the grip factor a wheel gets on each, and
// the sound and particles of rolling and skidding on it. One detector per
// driving scene; other layers, and wheels in the air, get the default.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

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

class SurfaceDetector : public engine::Component {
public:
    SurfaceConfig DefaultConfig;
    std::vector<SurfaceConfig> Configs;

    void Fields(engine::FieldList& field) override {
        field("DefaultConfig", DefaultConfig);
        field("Configs", Configs);
    }

    /// The scene's detector, or null.
    static SurfaceDetector* Instance();
    /// The record of the layer, else the default.
    const SurfaceConfig* GetConfig(int layer) const;
    /// The scene detector's default, or a built-in asphalt-like one.
    static const SurfaceConfig* Default();

private:
    void Awake() override;
    void OnDestroy() override;
    std::map<int, const SurfaceConfig*> _configsDict;
};

}  // namespace Tovr
