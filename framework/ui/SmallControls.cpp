/*
 * Turns showcased objects by pointer drag and switches an object off on platforms it is not listed
 * for. A press stores the pointer position, then Update passes the current one to Drag, which
 * turns the objects by the movement since the last call, until release. The scrolling flag is
 * shared by every Rotator, so setting it once pauses them all. The platform part stands apart and
 * acts once, at Start.
 */
#include "framework/ui/SmallControls.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "framework/utilities/Device.h"

namespace UI::Shop {

namespace {
glm::vec2 PointerPosition() {
    engine::Input* input = Device::Input();
    return input ? engine::ui::Screen::FromWindow(input->MousePosition()) : glm::vec2(0);
}
}  // namespace

bool& Rotator::_isScrolling() {
    static engine::Static<bool> scrolling(false);
    return *scrolling;
}

void Rotator::Fields(engine::FieldList& field) {
    field("objects", objects);
    field("_sensitivity", _sensitivity);
    field("axisRotateMouse", axisRotateMouse);
    field("axisRotateObject", axisRotateObject);
    field("_defaultRotation", _defaultRotation);
}

void Rotator::SetObject(engine::Object& object) {
    // A repeated object ends the call here, so it keeps its present angles and is not turned twice
    // per drag.
    for (auto& listed : objects)
        if (listed == &object) return;
    objects.emplace_back(&object);
    _rotation = _defaultRotation;
    object.transform.SetLocalEulerAngles(_rotation);
}

void Rotator::OnEnable() {
    if (objects.empty()) return;
    _rotation = _defaultRotation;
    // Inactive objects keep their angles here, while ResetToDefault sets them too.
    for (auto& object : objects)
        if (object && object->ActiveSelf()) object->transform.SetLocalEulerAngles(_rotation);
}

void Rotator::ResetToDefault() {
    for (auto& object : objects)
        if (object) object->transform.SetLocalEulerAngles(_defaultRotation);
}

void Rotator::OnPointerDown(const engine::ui::PointerEventData& event) {
    if (objects.empty()) return;
    _isRotating = true;
    _mouseReference = event.position;
}

void Rotator::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!objects.empty()) _isRotating = false;
}

void Rotator::Drag(glm::vec2 pointer) {
    // The pointer moves in the screen's plane: its Z never changes.
    const int axis = static_cast<int>(axisRotateMouse);
    const float delta = glm::vec3(pointer, 0.0f)[axis] - glm::vec3(_mouseReference, 0.0f)[axis];
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        // The lists match by index; an object past the end of _sensitivity turns at 1.
        const float sensitivity = i < _sensitivity.size() ? _sensitivity[i] : 1.0f;
        // With sensitivity 0.5, a pointer going from x 100 to 110 gives delta 10 and puts -5
        // degrees on the chosen axis.
        _rotation[static_cast<int>(axisRotateObject)] = sensitivity * -delta;
        objects[i]->transform.Rotate(_rotation);
    }
    // Moving the reference makes the next delta cover one step, not the whole drag.
    _mouseReference = pointer;
}

void Rotator::Update() {
    if (_isRotating && !_isScrolling()) Drag(PointerPosition());
}

}  // namespace UI::Shop

PlatformObjectActivator::Platform PlatformObjectActivator::Current() {
    switch (Device::Platform()) {
        case DevicePlatform::Ios:
            return Platform::IOS;
        case DevicePlatform::Android:
            return Platform::Android;
        case DevicePlatform::Web:
            return Platform::WebGL;
        case DevicePlatform::Desktop:
            return Platform::Other;
    }
    return Platform::Other;
}

void PlatformObjectActivator::Start() {
    // Off first, then on again for a listed platform, so an empty list leaves the object inactive.
    GetObject().SetActive(false);
    if (std::find(platform.begin(), platform.end(), Current()) != platform.end())
        GetObject().SetActive(true);
}
