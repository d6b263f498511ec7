#pragma once
// The paint and wheel look of a car model: body, window and wheel colours,
// wheel camber and ride height. It applies the garage's saved look of the
// current car, and the customisation window's previews, to its own model
// only (colours go on each renderer, never on shared materials).
//
// The parts are listed on the component. A car template that lists none is
// read by its names: renderers under "Body", and the "Bumper", "Mirror" and
// "Wing" panels beside it, are the body, objects whose name starts with
// "Glass" or "Window" the windows, "Rim" or "Disc" the wheel paint, the "View"
// child of each wheel (right-hand wheels first) the wheels that lean, and
// "Body" with every other drawn part of the car but the wheels ride higher or
// lower.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/physics/WheelCollider.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/catalogue/Car.h"

class CarCustomizeHandler : public engine::Component {
public:
    /// Ride height is stored as a change from the model's own, within these bounds.
    static constexpr float kMinClearance = -0.08f, kMaxClearance = 0.12f;  // metres
    static constexpr float kMaxCamber = 12.0f;                             // degrees

    std::vector<engine::Handle<engine::MeshRenderer>> _bodyRenders, _windowsRenders, _wheelsRenders;
    std::vector<engine::Handle<engine::Object>> _wheels;  // 0 and 1 are the right-hand wheels
    std::vector<engine::Handle<engine::Object>> _clearancePoints;
    engine::Handle<engine::WheelCollider> _wheelCollider;  // its radius is the wheel's

    void Fields(engine::FieldList& field) override;

    /// Paints the model as the garage keeps the current car. A car whose
    /// settings are default first takes the model's own colours into the
    /// garage's record (saved with its next save).
    void ApplySettings();
    void ApplySettings(const CarDataNew::CustomizeSettings& settings);
    void ApplyColor(CarDataNew::CarPart part, engine::Color color);
    /// Leans the wheels by `degrees` (0 or less: upright).
    void ApplyWheelsRotation(float degrees);
    /// Raises or lowers the body by `height` metres from the model's own.
    void ApplyCarClearance(float height);

    /// The model's own colour of a part.
    engine::Color OwnColor(CarDataNew::CarPart part);
    /// The colour the model shows now for a part.
    engine::Color ShownColor(CarDataNew::CarPart part);

private:
    void Awake() override;
    void FindPartsByName();
    std::vector<engine::Handle<engine::MeshRenderer>>* Renderers(CarDataNew::CarPart part);

    std::vector<float> restHeights_;
    bool prepared_ = false;
};
