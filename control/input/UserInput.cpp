/*
 * Connects the player's devices and the on-screen controls to one car. Initialize installs this
 * object as the car's driving input, and Start then subscribes to the on-screen controls, so the
 * car must be known by that time. Update stores the driving values, which the car reads through
 * the ICarControl getters, while one-off commands call the car, its lighting, its resetter or its
 * damage controller directly. Key presses for the toggles go through the on-screen controls where
 * these exist, so that both ways of input share one state. OnDestroy takes the object out of the
 * car again.
 */
#include "control/input/UserInput.h"

#include <algorithm>

#include "control/ai/PositioningAIControl.h"
#include "control/hud/MobileUI.h"
#include "driving/ui/windows/PauseWindow.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/utilities/DefineHelper.h"
#include "vehicle/car/CarController.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/reset/Resetter.h"

namespace Tovr {
namespace {

// Null when there is no runtime. The Read methods use the result unchecked, so Update has to test
// it before calling them.
engine::Input* TheInput() {
    return engine::Runtime::Exists() ? &engine::Runtime::Get().GetInput() : nullptr;
}

// Input reports window pixels from the top; the interface counts from the bottom.
glm::vec2 ScreenPoint(glm::vec2 window) {
    const float height =
        engine::Runtime::Exists() ? float(engine::Runtime::Get().ScreenHeight()) : 0;
    return {window.x, height - window.y};
}

// Pointer movement with y growing upward, as the chase camera reads it.
glm::vec2 Upward(glm::vec2 windowDelta) {
    return {windowDelta.x, -windowDelta.y};
}

}  // namespace

// Holds plain pointers and owns nothing: the constructor adds an instance and the destructor
// removes it, so an entry lasts exactly as long as its object.
std::vector<UserInput*>& UserInput::Inputs() {
    static engine::Static<std::vector<UserInput*>> inputs;
    return *inputs;
}

UserInput::UserInput() {
    Inputs().push_back(this);
}

UserInput::~UserInput() {
    std::erase(Inputs(), this);
}

void UserInput::Fields(engine::FieldList& field) {
    InitializePlayer::Fields(field);
    field("_horizontalChangeSpeed", _horizontalChangeSpeed);
    field("_cameraRotateSensitivity", _cameraRotateSensitivity);
}

bool UserInput::Initialize(VehicleController* vehicle) {
    BaseInitialize(vehicle);
    CarController* car = Car();
    if (!car) return IsInitialized();
    // Fetched before the check for a bot, so the player can work the lights even of a car that a
    // bot drives.
    _lighting = car->GetObject().GetComponent<CarLighting>();
    // A car driven by a route bot stays the bot's.
    if (dynamic_cast<PositioningAIControl*>(car->CarControl)) return IsInitialized();
    car->CarControl = this;
    return IsInitialized();
}

// Lighting and car are tested once, when the subscriptions are made. If Initialize ran only after
// this, the on-screen buttons would stay unconnected.
void UserInput::Start() {
    MobileUI* ui = MobileUI::Instance();
    if (!ui) return;
    if (_lighting) {
        if (ui->LightsButton() && ui->LightsButton()->Button()) {
            ui->LightsButton()->Button()->onClick.Subscribe(*this, [this] {
                if (_lighting) _lighting->SwitchMainLights();
            });
        }
        if (ui->LeftTurnButton)
            ui->LeftTurnButton->onClick.Subscribe(*this, [this] { OnLeftTurn(); });
        if (ui->RightTurnButton)
            ui->RightTurnButton->onClick.Subscribe(*this, [this] { OnRightTurn(); });
        if (ui->AlarmButton) ui->AlarmButton->onClick.Subscribe(*this, [this] { OnAlarm(); });
    }
    if (!Car()) return;
    if (ui->Reset()) ui->Reset()->onClick.Subscribe(*this, [this](int n) { ResetCar(n); });
    if (ui->RepairButton) ui->RepairButton->onClick.Subscribe(*this, [this] { RepairCar(); });
    // The toggles change their state on their own click first, then these apply it.
    auto after = [this](MobileUI::StateButton* toggle, void (UserInput::*apply)()) {
        if (toggle && toggle->Button())
            toggle->Button()->onClick.Subscribe(*this, [this, apply] { (this->*apply)(); });
    };
    after(ui->SwitchWheelsStiffness(), &UserInput::SwitchWheelsStiffness);
    after(ui->EnableABS(), &UserInput::EnableABS);
    after(ui->EnableESP(), &UserInput::EnableESP);
    after(ui->EnableRadio(), &UserInput::EnableRadio);
    if (ui->EnableBoost())
        ui->EnableBoost()->onStateChange.Subscribe(*this, [this](bool on) { EnableBoost(on); });
    // The car takes over what the toggles show at the start, without waiting for a click. The
    // radio is not applied here and follows its button from the first click on.
    SwitchWheelsStiffness();
    EnableABS();
    EnableESP();
}

// The car's driver is cleared only if it is still this object, so a bot or another driver that
// holds the place keeps it.
void UserInput::OnDestroy() {
    // Subscriptions end with this component; the car must not keep reading it.
    if (CarController* car = Car(); car && car->CarControl == this) car->CarControl = nullptr;
    OnDestroyAction.Raise();
}

// Takes the reset button's tap count minus one: 0, a single tap, resets on the spot, and any other
// value returns the car to the road. The ResetCar key passes 1 and so acts like a double tap.
void UserInput::ResetCar(int clickNumber) {
    Resetter* resetter = Vehicle() ? Vehicle()->GetResetter() : nullptr;
    if (!resetter) return;
    if (clickNumber == 0)
        resetter->ResetOnCurrentPos();
    else
        resetter->ResetToRoad();
}

void UserInput::RepairCar() {
    if (auto* damage = Vehicle() ? Vehicle()->DamageController() : nullptr) damage->TryRepair();
}

// Reads the toggle's present state instead of flipping anything, so calling it again does no harm.
// EnableABS, EnableESP and EnableRadio work the same way.
void UserInput::SwitchWheelsStiffness() {
    MobileUI* ui = MobileUI::Instance();
    if (ui && ui->SwitchWheelsStiffness() && Car())
        Car()->SwitchStiffness(ui->SwitchWheelsStiffness()->Active());
}

void UserInput::EnableABS() {
    MobileUI* ui = MobileUI::Instance();
    if (ui && ui->EnableABS() && Car()) Car()->EnableABS(ui->EnableABS()->Active());
}

void UserInput::EnableESP() {
    MobileUI* ui = MobileUI::Instance();
    if (ui && ui->EnableESP() && Car()) Car()->EnableESP(ui->EnableESP()->Active());
}

void UserInput::EnableRadio() {
    MobileUI* ui = MobileUI::Instance();
    if (ui && ui->EnableRadio()) {
        if (auto* audio = Audio::AudioManager::Instance())
            audio->EnableBackground(ui->EnableRadio()->Active());
    }
}

void UserInput::OnLeftTurn() {
    if (_lighting) _lighting->TurnsEnable(TurnsStates::Left);
}

void UserInput::OnRightTurn() {
    if (_lighting) _lighting->TurnsEnable(TurnsStates::Right);
}

void UserInput::OnAlarm() {
    if (_lighting) _lighting->TurnsEnable(TurnsStates::Alarm);
}

void UserInput::OnPauseClicked() {
    PauseWindow::Show();
}

// The pointer's id alone decides; the point is not used. Without an interface system the answer is
// false.
bool UserInput::IsPointerOverUIObject(glm::vec2, int64_t pointer) {
    auto* ui = engine::ui::UiSystem::Current();
    return ui && ui->Events().IsPointerOverInterface(pointer);
}

void UserInput::Update() {
    engine::Input* input = TheInput();
    const float dt = engine::Time::deltaTime;
    // Steering glides toward its target: at a speed of 10 and a frame of 0.02 s it moves 0.2, so
    // going from 0 to 1 takes five frames. This runs before the input check and continues while
    // control is blocked.
    _horizontal = engine::MoveTowards(_horizontal, _targetHorizontal, _horizontalChangeSpeed * dt);
    if (!input) return;
    // The pause key works in a countdown too; a second press finds the
    // window up and leaves it.
    if (input->GetButtonDown("Pause") && !PauseWindow::IsShown()) OnPauseClicked();
    ReadCameraDrag();
    // The camera is read before this check, so the view can still be turned while the car is
    // blocked. The driving values then stay as last read.
    if (Car() && Car()->BlockControl) return;
    ReadDriving();
    if (Car()) ReadCommands();
}

void UserInput::ReadCameraDrag() {
    const engine::Input& input = *TheInput();
    if (!DefineHelper::IsMobile()) {
        // A press measures from where it lands: a pointer that jumps there
        // (a touch screen standing in for the mouse) must not fling the view.
        if (input.GetMouseButtonDown(1)) PrevMousePos = input.MousePosition();
        ManualCameraRotation = input.GetMouseButton(1);
        // Refreshed each frame whether or not the button is held; ManualCameraRotation tells if a
        // drag is on. At sensitivity 1, moving from (100, 200) to (110, 190) gives (10, 10), as y
        // is flipped.
        ViewDelta = _cameraRotateSensitivity * Upward(input.MousePosition() - PrevMousePos);
        PrevMousePos = input.MousePosition();
        return;
    }
    if (ManualCameraRotation) {
        // The drag follows the finger that began it, by id, so other fingers on the steering or
        // brake buttons do not disturb it.
        if (const engine::Touch* touch = input.FindTouch(_fingerIdRotateCamera)) {
            ViewDelta = _cameraRotateSensitivity * Upward(touch->position - PrevMousePos);
            PrevMousePos = touch->position;
        } else {
            // The finger has lifted. New touches are considered from the next frame on, because
            // this branch returns.
            ManualCameraRotation = false;
        }
        return;
    }
    for (const engine::Touch& touch : input.Touches()) {
        // Only a touch in its first frame can begin a drag, so a finger that lands on a button and
        // slides off it never turns the camera.
        if (touch.phase != engine::TouchPhase::Began) continue;
        // A finger that lands on a control is the control's, not the camera's.
        if (IsPointerOverUIObject(ScreenPoint(touch.position), touch.id)) return;
        ManualCameraRotation = true;
        _fingerIdRotateCamera = touch.id;
        // There is no earlier position for this finger yet; a delta measured from the old
        // PrevMousePos would make the view jump.
        ViewDelta = {0, 0};
        PrevMousePos = touch.position;
        return;
    }
}

void UserInput::ReadDriving() {
    const engine::Input& input = *TheInput();
    const float v = input.GetAxis("Vertical");
    // One axis serves both pedals: -0.4 gives no throttle and a brake of 0.4, while 0.7 gives
    // throttle 0.7 and no brake. A held on-screen button overrides its half with 1.
    _acceleration = MobileUI::AccelerometerButtonPressed() ? 1.0f : std::clamp(v, 0.0f, 1.0f);
    _brakeReverse = MobileUI::BrakeButtonPressed() ? 1.0f : std::abs(std::clamp(v, -1.0f, 0.0f));
    // With both buttons held, left wins. Only the target is set here; Update moves the steering
    // itself.
    if (MobileUI::LeftButtonPressed())
        _targetHorizontal = -1.0f;
    else if (MobileUI::RightButtonPressed())
        _targetHorizontal = 1.0f;
    else
        _targetHorizontal = input.GetAxis("Horizontal");
    _pitch = input.GetAxis("Pitch");
}

// Needs a car, which Update checks before the call.
void UserInput::ReadCommands() {
    const engine::Input& input = *TheInput();
    CarController& car = *Car();
    MobileUI* ui = MobileUI::Instance();
    if (input.GetButtonDown("NextGear")) car.NextGear();
    if (input.GetButtonDown("PrevGear")) car.PrevGear();
    if (input.GetButtonDown("ConnectTrailer")) car.TryConnectDisconnectTrailer();
    if (input.GetButtonDown("ResetCar")) ResetCar(1);
    // The hand brake follows the held state, so letting go releases it; the commands around it act
    // once per press.
    _handBrake = input.GetButton("HandBrake") || MobileUI::HandBrakeButtonPressed();
    if (ui) {
        // The keys click the on-screen controls instead of calling the car, so that what the
        // controls show and what the car does stay in step.
        if (input.GetButtonDown("WheelsStiffness") && ui->SwitchWheelsStiffness())
            ui->SwitchWheelsStiffness()->Click();
        if (input.GetButtonDown("SwitchABS") && ui->EnableABS()) ui->EnableABS()->Click();
        if (input.GetButtonDown("SwitchESP") && ui->EnableESP()) ui->EnableESP()->Click();
        if (input.GetButtonDown("SwitchRadio") && ui->EnableRadio()) ui->EnableRadio()->Click();
        if (input.GetButtonDown("Boost") && ui->EnableBoost()) ui->EnableBoost()->OnClick();
    } else {
        // With no on-screen controls the keys act on the car directly.
        _boost = input.GetButton("Boost");
        // With no toggle to hold the state, the new one is the opposite of the car's own: an ABS
        // value of 0 counts as off, so the key turns it on.
        if (input.GetButtonDown("SwitchABS")) car.EnableABS(car.Steer.ABS == 0.0f);
        if (input.GetButtonDown("SwitchESP")) car.EnableESP(!car.EspActive());
    }
    if (input.GetButtonDown("Repair")) RepairCar();
    if (input.GetButtonDown("ChangeView")) OnChangeViewAction.Raise();
    // From here on lighting is required; a command that does not need it belongs above this line.
    if (!_lighting) return;
    if (input.GetButtonDown("SwitchLights")) {
        // Through the toggle, so that it shows the lamps' state.
        if (ui && ui->LightsButton())
            ui->LightsButton()->Click();
        else
            _lighting->SwitchMainLights();
    }
    if (input.GetButtonDown("LeftTurn")) OnLeftTurn();
    if (input.GetButtonDown("RightTurn")) OnRightTurn();
    if (input.GetButtonDown("AlarmTurn")) OnAlarm();
}

}  // namespace Tovr
