#pragma once
// Brake-light glows of the other cars, seen from the player's camera. A
// LensFlare is the glow itself: drawn on screen at its lamp while the lamp
// shines. A car's LensFlareFading sets the strength of its flares by how far
// they stand in front of the camera, so that a braking car far ahead shows a
// faint glow and one close by a strong one. The player's own car has none.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "vehicle/lighting/CarLighting.h"

class LensFlare : public engine::Component {
public:
    glm::vec3 colour{1.0f, 0.16f, 0.1f};
    float brightness = 1.0f;
    float size = 0.035f;  // a share of the screen's height

    void Fields(engine::FieldList& field) override {
        field("colour", colour);
        field("brightness", brightness);
        field("size", size);
    }

    /// How strongly it is drawn now: its brightness times its lamp's glow.
    float Shown() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    int submitter_ = 0;
};

class LensFlareFading : public engine::Component {
public:
    static constexpr float VALUE = 16.0f;  // metres at which a flare has brightness 1

    std::vector<engine::Handle<LensFlare>> _flares;
    engine::Handle<Tovr::CarLighting> _carLighting;
    engine::Handle<engine::Object> _playerCamera;

    void Fields(engine::FieldList& field) override {
        field("_flares", _flares);
        field("_carLighting", _carLighting);
    }

private:
    void Start() override;
    void Update() override;
    void TakeBrakeLamps();
};
