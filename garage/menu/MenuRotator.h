#pragma once
// Spins the menu's turntable by a horizontal drag on the empty part of the
// screen, with a finger or the mouse: it sits on a full-screen interface
// element behind the windows, so a drag that starts on a button or a panel
// never turns the stage. The turn eases toward its target and keeps easing
// after release.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

class MenuRotator : public engine::Component, public engine::ui::PointerHandler {
public:
    float _sensitivity = 0.13f;              // degrees per pixel of horizontal drag
    float _inertia = 7.0f;                   // easing rate per second
    float _targetRotation = 140.0f;          // degrees about the vertical axis
    engine::Handle<engine::Object> _entity;  // what turns: the turntable

    void Fields(engine::FieldList& field) override {
        field("_sensitivity", _sensitivity);
        field("_inertia", _inertia);
        field("_targetRotation", _targetRotation);
        field("_entity", _entity);
    }

    bool IsDragging() const { return _rotationNow; }

    unsigned HandledPointerEvents() const override {
        return engine::ui::kPointerPress | engine::ui::kPointerDrag;
    }
    void OnBeginDrag(const engine::ui::PointerEventData& event) override;
    void OnDrag(const engine::ui::PointerEventData& event) override;
    void OnEndDrag(const engine::ui::PointerEventData& event) override;

private:
    void Start() override;
    void LateUpdate() override;

    bool _rotationNow = false;
    float _viewDelta = 0;
};
