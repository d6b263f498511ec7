#pragma once
// Small interface pieces: drag to turn showcased objects, a button that tells
// whether it is held, and an object kept only on some platforms.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace UI::Shop {

/// Drag on the component to turn the listed objects about one of their axes.
class Rotator : public engine::Component, public engine::ui::PointerHandler {
public:
    enum class AxisRotate { X = 0, Y = 1, Z = 2 };

    std::vector<engine::Handle<engine::Object>> objects;
    std::vector<float> _sensitivity;  // degrees per pixel, one per object
    AxisRotate axisRotateMouse = AxisRotate::X;
    AxisRotate axisRotateObject = AxisRotate::Y;
    glm::vec3 _defaultRotation{0.0f};

    /// While set, dragging does not turn anything (a scroll view is moving).
    static bool& _isScrolling();

    void Fields(engine::FieldList& field) override;

    void SetObject(engine::Object& object);
    void ResetToDefault();

    unsigned HandledPointerEvents() const override { return engine::ui::kPointerPress; }
    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void OnPointerUp(const engine::ui::PointerEventData& event) override;
    /// One frame of dragging with the pointer at `pointer` (screen pixels).
    void Drag(glm::vec2 pointer);

private:
    void OnEnable() override;
    void Update() override;

    glm::vec2 _mouseReference{0.0f};
    glm::vec3 _rotation{0.0f};
    bool _isRotating = false;
};

}  // namespace UI::Shop

/// A button that also tells whether the pointer is over it and whether it is held.
class CustomButton : public engine::ui::Button {
public:
    bool IsPointerInside() const { return Selectable::IsPointerInside(); }
    bool Pressed() const { return IsPressed(); }
};

/// Keeps its object only on the listed platforms.
class PlatformObjectActivator : public engine::Component {
public:
    enum class Platform { IOS = 0, Android = 1, WebGL = 2, Other = 3 };
    std::vector<Platform> platform;

    void Fields(engine::FieldList& field) override { field("platform", platform); }
    static Platform Current();

private:
    void Start() override;
};
