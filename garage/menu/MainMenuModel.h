#pragma once
// The main menu's stage: the shown car on its turntable and the camera that
// looks at it. It makes the car model of the chosen id, sets it still (no
// physics, no driving), paints it as the garage keeps it when it is owned,
// moves the camera between its special points, and shows the customisation
// window's previews.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "garage/customize/CarCustomizeHandler.h"

class MainMenuModel : public engine::Component {
public:
    enum class CameraSpecialPoint { Default = 0, Windows = 1, Wheels = 2 };

    struct Point {
        CameraSpecialPoint type = CameraSpecialPoint::Default;
        glm::vec3 position{0.0f};  // world
        glm::vec3 rotation{0.0f};  // Euler degrees
        void Fields(engine::FieldList& field) {
            field("type", type);
            field("position", position);
            field("rotation", rotation);
        }
    };

    static constexpr float kCameraSmoothSeconds = 0.35f;

    engine::Handle<engine::Object> _modelPoint;   // parent of the shown model
    engine::Handle<engine::Object> _cameraPoint;  // the camera moved between the points
    std::vector<Point> _cameraPoints;

    void Fields(engine::FieldList& field) override;

    /// The stage of the current scene: the last one made.
    static MainMenuModel* Instance();

    /// Raised when a preview makes the model differ from its saved look.
    engine::Event<> OnCarCustomizationChanged;

    /// Shows the car of that id (a new model only when it changes); an owned
    /// car is painted as saved.
    void SetCar(int carId);
    int CurrentCarId() const { return _currentCarId; }
    CarCustomizeHandler* Model() const { return _customizeHandler.Get(); }

    void MoveCameraToPoint(CameraSpecialPoint point);
    void ApplyCustomizeSettings();
    void ApplyColor(CarDataNew::CarPart part, engine::Color color);
    void ApplyHeight(float value);
    void ApplyCamber(float value);

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void MakeStill(engine::Object& car);

    int _currentCarId = INT32_MIN;
    engine::Handle<CarCustomizeHandler> _customizeHandler;
    glm::vec3 cameraTarget_{0.0f}, cameraVelocity_{0.0f};
    glm::quat cameraRotation_{1, 0, 0, 0};
    bool cameraMoving_ = false;
};
