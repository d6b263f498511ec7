/*
 * Paints a car model and sets its wheel camber and ride height. Awake settles which renderers and
 * objects belong to each part, from the component's fields or by name, and records the resting
 * heights; the Apply methods then work from those lists. ApplySettings takes the garage's record
 * of the current car and hands it on, one aspect at a time. Camber and height are set from a fixed
 * rest pose, so repeated previews replace each other instead of adding up.
 */
#include "garage/customize/CarCustomizeHandler.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Object.h"
#include "garage/Garage.h"

using CarDataNew::CarPart;

namespace {

bool StartsWith(std::string_view name, std::string_view prefix) {
    // substr stops at the end of a short name, so "Rim" against "Glass" compares unequal without
    // reading past it.
    return name.substr(0, prefix.size()) == prefix;
}

bool IsGlass(const engine::Object& object) {
    return StartsWith(object.name, "Glass") || StartsWith(object.name, "Window");
}

bool IsWheelPaint(const engine::Object& object) {
    return StartsWith(object.name, "Rim") || StartsWith(object.name, "Disc");
}

// Panels that hang off the body as parts of their own, so they can dent and
// come loose, but wear its paint.
bool IsBodyPanel(const engine::Object& object) {
    return StartsWith(object.name, "Bumper") || StartsWith(object.name, "Mirror") ||
           object.name == "Wing";
}

}  // namespace

void CarCustomizeHandler::Fields(engine::FieldList& field) {
    field("_bodyRenders", _bodyRenders);
    field("_windowsRenders", _windowsRenders);
    field("_wheelsRenders", _wheelsRenders);
    field("_wheels", _wheels);
    field("_clearancePoints", _clearancePoints);
    field("_wheelCollider", _wheelCollider);
}

// Can run early, called by an Apply method on a model not yet awake; prepared_ tells them it has
// run.
void CarCustomizeHandler::Awake() {
    if (_bodyRenders.empty() && _windowsRenders.empty() && _wheelsRenders.empty())
        FindPartsByName();
    if (!_wheelCollider)
        _wheelCollider = engine::Handle<engine::WheelCollider>(
            GetObject().GetComponentInChildren<engine::WheelCollider>());
    // Runs parallel to _clearancePoints: a missing point still takes a 0 entry, so an index means
    // the same object in both lists.
    for (auto& point : _clearancePoints)
        restHeights_.push_back(point ? point->transform.localPosition.y : 0.0f);
    prepared_ = true;
}

void CarCustomizeHandler::FindPartsByName() {
    engine::Object& root = GetObject();
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Object& object = renderer->GetObject();
        if (IsGlass(object))
            _windowsRenders.emplace_back(renderer);
        else if (IsWheelPaint(object))
            _wheelsRenders.emplace_back(renderer);
    }
    engine::Object* body = root.Find("Body");
    if (body) {
        _clearancePoints.emplace_back(body);
        // Glass and rims under the body were sorted above; leaving them out keeps them from taking
        // body paint as well.
        for (auto* renderer : body->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (!IsGlass(renderer->GetObject()) && !IsWheelPaint(renderer->GetObject()))
                _bodyRenders.emplace_back(renderer);
    }
    // Everything drawn on the car but the wheels rides with the body: glass,
    // lamps, bumpers and mirrors are the body's siblings, and would stay
    // behind as it rises.
    for (engine::Object* part : root.Children()) {
        if (part == body || StartsWith(part->name, "Wheel") ||
            !part->GetComponent<engine::MeshRenderer>())
            continue;
        _clearancePoints.emplace_back(part);
        if (IsBodyPanel(*part))
            _bodyRenders.emplace_back(part->GetComponent<engine::MeshRenderer>());
    }
    // The order fixes the indexes: ApplyWheelsRotation leans 0 and 1 as right-hand wheels and the
    // rest the other way.
    for (const char* wheel : {"WheelFR", "WheelRR", "WheelFL", "WheelRL"})
        if (engine::Object* found = root.Find(std::string(wheel) + "/View"))
            _wheels.emplace_back(found);
}

// Points at the member list itself, or null for a part without paint, which the callers test for.
std::vector<engine::Handle<engine::MeshRenderer>>* CarCustomizeHandler::Renderers(CarPart part) {
    switch (part) {
        case CarPart::Body:
            return &_bodyRenders;
        case CarPart::Windows:
            return &_windowsRenders;
        case CarPart::Wheels:
            return &_wheelsRenders;
        default:
            return nullptr;
    }
}

// Reads the material, which ApplyColor leaves alone, so the answer stays the model's own during a
// preview. The first live renderer speaks for the whole part; with none the result is Clear.
engine::Color CarCustomizeHandler::OwnColor(CarPart part) {
    if (auto* list = Renderers(part))
        for (auto& renderer : *list)
            if (renderer) return renderer->Material.colour;
    return engine::Color::Clear();
}

engine::Color CarCustomizeHandler::ShownColor(CarPart part) {
    if (auto* list = Renderers(part))
        for (auto& renderer : *list)
            if (renderer) {
                // An override wins over the material, because that is where ApplyColor puts the
                // paint.
                if (auto shown = renderer->Overrides().baseColour)
                    return {shown->r, shown->g, shown->b, shown->a};
                return renderer->Material.colour;
            }
    return engine::Color::Clear();
}

void CarCustomizeHandler::ApplySettings() {
    if (!prepared_) Awake();
    // A reference, so the colours filled in below land in the garage's record and not in a copy.
    auto& saved = Garage::GetCurrentCustomizeSettings();
    if (saved.IsDefault()) {
        saved.mainColor = OwnColor(CarPart::Body);
        saved.windowsColor = OwnColor(CarPart::Windows);
        saved.wheelsColor = OwnColor(CarPart::Wheels);
    }
    ApplySettings(saved);
}

void CarCustomizeHandler::ApplySettings(const CarDataNew::CustomizeSettings& settings) {
    ApplyColor(CarPart::Body, settings.mainColor);
    ApplyColor(CarPart::Windows, settings.windowsColor);
    ApplyColor(CarPart::Wheels, settings.wheelsColor);
    ApplyWheelsRotation(settings.wheelsRotation);
    ApplyCarClearance(settings.clearance);
}

void CarCustomizeHandler::ApplyColor(CarPart part, engine::Color color) {
    auto* list = Renderers(part);
    if (!list) return;
    for (auto& renderer : *list)
        if (renderer) renderer->SetColourOverride(color.ToVec4());
}

// A wheel leaning by θ about its contact patch: its centre moves out by
// r·tan θ and down by r - r·cos θ, with r the wheel's radius.
void CarCustomizeHandler::ApplyWheelsRotation(float degrees) {
    if (!prepared_) Awake();
    // With a radius of 0.35 m, 12 degrees gives a shift of about 0.074 m and a drop of about 0.008
    // m; 20 degrees is clamped to the same. Without a collider the radius is 0 and the wheels only
    // tilt.
    float theta = std::clamp(degrees, 0.0f, kMaxCamber);
    float radius = _wheelCollider ? _wheelCollider->Radius : 0.0f;
    float radians = glm::radians(theta);
    float shift = theta > 0 ? radius * std::tan(radians) : 0.0f;
    float drop = theta > 0 ? radius - radius * std::cos(radians) : 0.0f;
    for (size_t i = 0; i < _wheels.size(); ++i) {
        if (!_wheels[i]) continue;
        float side = i < 2 ? 1.0f : -1.0f;
        engine::Transform& wheel = _wheels[i]->transform;
        // Written outright, not added, so each wheel object is taken to rest at its parent's
        // origin.
        wheel.localPosition = theta > 0 ? glm::vec3(side * shift, -drop, 0) : glm::vec3(0);
        wheel.localRotation = engine::QuatFromEuler({0, 0, side * theta});
    }
}

void CarCustomizeHandler::ApplyCarClearance(float height) {
    if (!prepared_) Awake();
    // A height of 0.2 becomes 0.12, so a point resting at 0.5 goes to 0.62.
    float lift = std::clamp(height, kMinClearance, kMaxClearance);
    for (size_t i = 0; i < _clearancePoints.size() && i < restHeights_.size(); ++i)
        if (_clearancePoints[i])
            _clearancePoints[i]->transform.localPosition.y = restHeights_[i] + lift;
}
