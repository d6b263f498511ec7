#include "garage/menu/MainMenuModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/render/Light.h"
#include "garage/Garage.h"

namespace {

engine::Static<engine::Handle<MainMenuModel>> instance;

constexpr float kColorTolerance = 1e-10f;  // squared distance of the four channels

float SquaredDistance(engine::Color a, engine::Color b) {
    glm::vec4 d = a.ToVec4() - b.ToVec4();
    return glm::dot(d, d);
}

engine::Color SavedColor(CarDataNew::CarPart part, const CarDataNew::CustomizeSettings& saved) {
    switch (part) {
        case CarDataNew::CarPart::Body:
            return saved.mainColor;
        case CarDataNew::CarPart::Windows:
            return saved.windowsColor;
        case CarDataNew::CarPart::Wheels:
            return saved.wheelsColor;
        default:
            return engine::Color::Clear();
    }
}

}  // namespace

void MainMenuModel::Fields(engine::FieldList& field) {
    field("_modelPoint", _modelPoint);
    field("_cameraPoint", _cameraPoint);
    field("_cameraPoints", _cameraPoints);
}

MainMenuModel* MainMenuModel::Instance() {
    return instance->Get();
}

void MainMenuModel::Awake() {
    *instance = engine::Handle<MainMenuModel>(this);
    if (_cameraPoint) {
        cameraTarget_ = _cameraPoint->transform.Position();
        cameraRotation_ = _cameraPoint->transform.Rotation();
    }
}

void MainMenuModel::OnDestroy() {
    if (instance->Get() == this) *instance = {};
}

void MainMenuModel::SetCar(int carId) {
    if (carId != _currentCarId && _modelPoint) {
        _currentCarId = carId;
        for (engine::Object* child : _modelPoint->Children())
            GetWorld().Destroy(child);
        _customizeHandler = {};
        std::string path = fmt::format("Cars/Car_{}", carId);
        if (!engine::Resources::Find(path, ".json")) {
            engine::LogWarning("[MainMenuModel] No model \"{}\" to show", path);
        } else if (engine::Object* car = engine::Resources::Instantiate(path, _modelPoint.Get())) {
            MakeStill(*car);
            auto* handler = car->GetComponent<CarCustomizeHandler>();
            if (!handler) handler = car->AddComponent<CarCustomizeHandler>();
            _customizeHandler = engine::Handle<CarCustomizeHandler>(handler);
        }
    }
    if (_customizeHandler && Garage::IsHaveCar(carId)) _customizeHandler->ApplySettings();
}

// The stage shows the model only: everything that would move it, drive it or
// take part in the physics is switched off, and the tyres are put on the floor.
void MainMenuModel::MakeStill(engine::Object& car) {
    car.SetActive(false);
    for (engine::Component* component : car.GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<engine::MeshRenderer*>(component) ||
            dynamic_cast<engine::Light*>(component))
            continue;
        component->SetEnabled(false);
    }
    car.SetActive(true);
    float lowest = 0.0f;
    bool found = false;
    for (auto* wheel : car.GetComponentsInChildren<engine::WheelCollider>(true)) {
        float bottom =
            wheel->GetObject().transform.localPosition.y + wheel->Center.y - wheel->Radius;
        lowest = found ? std::min(lowest, bottom) : bottom;
        found = true;
    }
    car.transform.localPosition = {0, -lowest, 0};
}

void MainMenuModel::MoveCameraToPoint(CameraSpecialPoint point) {
    for (const Point& entry : _cameraPoints)
        if (entry.type == point) {
            cameraTarget_ = entry.position;
            cameraRotation_ = engine::QuatFromEuler(entry.rotation);
            cameraMoving_ = true;
            return;
        }
}

void MainMenuModel::LateUpdate() {
    if (!cameraMoving_ || !_cameraPoint) return;
    engine::Transform& camera = _cameraPoint->transform;
    float dt = engine::Time::unscaledDeltaTime;
    glm::vec3 position = engine::SmoothDamp(camera.Position(), cameraTarget_, cameraVelocity_,
                                            kCameraSmoothSeconds, dt);
    float blend = std::clamp(dt * 8.0f, 0.0f, 1.0f);
    glm::quat rotation = glm::slerp(camera.Rotation(), cameraRotation_, blend);
    camera.SetPositionAndRotation(position, rotation);
    if (glm::length(position - cameraTarget_) < 1e-3f &&
        glm::dot(rotation, cameraRotation_) > 0.99999f) {
        camera.SetPositionAndRotation(cameraTarget_, cameraRotation_);
        cameraMoving_ = false;
    }
}

void MainMenuModel::ApplyCustomizeSettings() {
    if (_customizeHandler) _customizeHandler->ApplySettings();
}

void MainMenuModel::ApplyColor(CarDataNew::CarPart part, engine::Color color) {
    if (_customizeHandler) _customizeHandler->ApplyColor(part, color);
    if (part == CarDataNew::CarPart::None) return;
    engine::Color saved = SavedColor(part, Garage::GetCurrentCustomizeSettings());
    if (SquaredDistance(color, saved) >= kColorTolerance) OnCarCustomizationChanged.Raise();
}

void MainMenuModel::ApplyHeight(float value) {
    if (_customizeHandler) _customizeHandler->ApplyCarClearance(value);
    OnCarCustomizationChanged.Raise();
}

void MainMenuModel::ApplyCamber(float value) {
    if (_customizeHandler) _customizeHandler->ApplyWheelsRotation(value);
    OnCarCustomizationChanged.Raise();
}
