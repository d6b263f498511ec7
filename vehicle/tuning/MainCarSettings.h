#pragma once
// Shared steering tuning, loaded by path. The drift set ("Tuning/CarSettings/
// Main/Drift") replaces a car's own steering values while ESP is off.

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace Skarvel {

struct EngineSettings {
    float _maxTorque = 0.0f;
    float MaxTorque() const { return _maxTorque; }
    void Fields(engine::FieldList& field) { field("MaxTorque", _maxTorque); }
};

struct SteerSettings {
    float _maxAngle = 25.0f;                   // degrees
    float _helpDriftIntensity = 0.8f;          // share of the slide angle steered into
    float _maxSpeedForMaxAngularHelp = 20.0f;  // metres per second
    float _tcs = 0.0f;

    float MaxAngle() const { return _maxAngle; }
    float HelpDriftIntensity() const { return _helpDriftIntensity; }
    float MaxSpeedForMaxAngularHelp() const { return _maxSpeedForMaxAngularHelp; }
    float TCS() const { return _tcs; }
    void Fields(engine::FieldList& field) {
        field("MaxAngle", _maxAngle);
        field("HelpDriftIntensity", _helpDriftIntensity);
        field("MaxSpeedForMaxAngularHelp", _maxSpeedForMaxAngularHelp);
        field("TCS", _tcs);
    }
};

struct TransmissionSettings {
    void Fields(engine::FieldList&) {}
};

class MainCarSettings : public engine::Asset {
public:
    const EngineSettings& Engine() const { return _engine; }
    const SteerSettings& Steer() const { return _steer; }
    const TransmissionSettings& Transmission() const { return _transmission; }

    void Fields(engine::FieldList& field) override {
        field("Engine", _engine);
        field("Steer", _steer);
        field("Transmission", _transmission);
    }

    EngineSettings _engine;
    SteerSettings _steer;
    TransmissionSettings _transmission;
};

}  // namespace Skarvel
