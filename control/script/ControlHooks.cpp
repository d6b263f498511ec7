/*
 * Builds JSON snapshots of the player's car and its chase camera, and carries out two text
 * commands. PlayerCar picks the car for both snapshots and for the autopilot; the gamepad command
 * needs no car. A snapshot without a car is null, while a command returns nothing on success and
 * an error text otherwise. The autopilot is a component added to the car, and removing it gives
 * CarControl back to a UserInput.
 */
#include "control/script/ControlHooks.h"

#include <cctype>
#include <cmath>
#include <string>

#include "control/ai/AIPath.h"
#include "control/ai/AutopilotControl.h"
#include "control/camera/CameraController.h"
#include "control/input/UserInput.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/World.h"
#include "engine/input/InputNames.h"
#include "engine/platform/VirtualGamepad.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/lighting/CarLighting.h"

namespace Tovr {
namespace {

// Metres a second to kilometres an hour: a speed of 10 is reported as 36.
constexpr float kKmhPerMs = 3.6f;
// Compared with the height of the unit up vector, which is the cosine of the tilt, so a car
// leaning less than 60 degrees is upright.
constexpr float kUpright = 0.5f;  // the car's up axis at least this far above the horizon

// "Car_3" is car 3; other names stand as they are.
nlohmann::json CarId(const engine::Object& car) {
    const std::string& name = car.name;
    const auto cut = name.rfind('_');
    // Needs at least one character after the last underscore, and digits alone: "Car_12" gives the
    // number 12, while "Car_" and "Car_3b" stay text. The unsigned char matters, as isdigit is
    // undefined for negative values.
    if (cut != std::string::npos && cut + 1 < name.size() &&
        std::all_of(name.begin() + long(cut) + 1, name.end(),
                    [](unsigned char c) { return std::isdigit(c); })) {
        return std::stoi(name.substr(cut + 1));
    }
    return name;
}

nlohmann::json CarState() {
    CarController* car = PlayerCar();
    if (!car || !car->RB()) return nullptr;
    const engine::Transform& t = car->GetTransform();
    const glm::vec3 p = t.Position();
    // What the car's driver asks of it now: the player's keys, pad and
    // fingers, or the autopilot.
    const ICarControl* control = car->CarControl;
    // Starts as JSON null, so the key is present in the state even when nothing controls the car;
    // lights and autopilot work the same way.
    nlohmann::json input = nullptr;
    if (control) {
        input = {{"throttle", control->Acceleration()},
                 {"brake", control->BrakeReverse()},
                 {"steer", control->Horizontal()},
                 {"handBrake", control->HandBrake()}};
    }
    nlohmann::json lights = nullptr;
    if (const auto* lighting = car->GetObject().GetComponent<CarLighting>()) {
        static constexpr const char* kTurns[] = {"off", "left", "right", "alarm"};
        // The state's numeric value indexes kTurns, so the names must stay in the order of the
        // enum and cover its values.
        lights = {{"main", lighting->MainLightsIsOn()},
                  {"turns", kTurns[int(lighting->CurrentTurnsState())]}};
    }
    // The autopilot's plan: metres off the route now and where it heads, and
    // the speed it drives for.
    nlohmann::json autopilot = nullptr;
    if (const auto* pilot = car->GetObject().GetComponent<AutopilotControl>()) {
        autopilot = {{"offset", pilot->Offset()},
                     {"side", pilot->TargetOffset()},
                     {"kmh", pilot->WantedSpeed() * kKmhPerMs}};
    }
    // The JSON library makes an object of a list whose items are all pairs starting with a string,
    // and an array of the three bare coordinates.
    return {{"id", CarId(car->GetObject())},
            {"position", {p.x, p.y, p.z}},
            {"yaw", engine::EulerFromQuat(t.Rotation()).y},
            {"kmh", car->CurrentSpeed * kKmhPerMs},
            {"gear", car->CurrentGear()},
            {"rpm", car->EngineRPM},
            {"grounded", car->VehicleIsGrounded()},
            {"upright", t.Up().y > kUpright},
            {"input", input},
            {"lights", lights},
            {"autopilot", autopilot}};
}

// The chase camera that follows the player's car: its preset and where it
// means to turn, degrees of yaw from the car's heading.
nlohmann::json CameraState() {
    CarController* car = PlayerCar();
    if (!car || !engine::World::HasCurrent()) return nullptr;
    for (CameraController* camera :
         engine::World::Current().FindObjectsOfType<CameraController>()) {
        // Cameras bound to other vehicles are passed over; the first one on this car is reported.
        if (camera->Vehicle() != car) continue;
        return {{"preset", camera->ActivePreset().PresetName}, {"yaw", camera->YawTarget()}};
    }
    return nullptr;
}

std::optional<std::string> Autopilot(const std::vector<std::string>& words) {
    if (words.size() != 1 || (words[0] != "on" && words[0] != "off"))
        return "autopilot needs on or off";
    CarController* car = PlayerCar();
    if (!car) return "autopilot: there is no player car";
    auto* driver = car->GetObject().GetComponent<AutopilotControl>();
    if (words[0] == "on") {
        // A second "on" succeeds and leaves the running driver and its route alone.
        if (driver) return std::nullopt;
        // The race's path comes first; the first path known is used only when there is no race
        // path.
        AIPath* route = AIPath::RacePath() ? AIPath::RacePath() : AIPath::FirstPath();
        if (!route) return "autopilot: there is no route to drive";
        driver = car->GetObject().AddComponent<AutopilotControl>();
        driver->AIPath = route;
        return std::nullopt;
    }
    if (driver) car->GetWorld().Destroy(driver);
    // Gives the car back to the player's input, even if no autopilot was running. Should several
    // inputs serve this car, the last in the list gets it; with none, CarControl is left as it is.
    for (UserInput* input : UserInput::Inputs())
        if (input->Car() == car) car->CarControl = input;
    return std::nullopt;
}

// "gamepad plug|unplug", "gamepad axis NAME V", "gamepad button NAME down|up":
// a pad plugged in through the system, as a player's would be.
std::optional<std::string> Gamepad(const std::vector<std::string>& words) {
    using engine::VirtualGamepad;
    if (words.size() == 1 && words[0] == "plug") {
        return VirtualGamepad::Plug()
                   ? std::nullopt
                   : std::optional<std::string>("gamepad: cannot plug one in here");
    }
    if (words.size() == 1 && words[0] == "unplug") {
        VirtualGamepad::Unplug();
        return std::nullopt;
    }
    if (words.size() == 3 && words[0] == "axis") {
        auto axis = engine::GamepadAxisFromName(words[1]);
        if (!axis) return "gamepad: no axis \"" + words[1] + "\"";
        // stof throws on text that does not begin with a number and on values out of float range.
        // It stops at the first character it cannot use, so "0.5x" is taken as 0.5.
        try {
            VirtualGamepad::SetAxis(*axis, std::stof(words[2]));
        } catch (...) {
            return "gamepad: \"" + words[2] + "\" is not a number";
        }
        return std::nullopt;
    }
    // The last word is checked here, so "button NAME held" falls through to the usage text below.
    if (words.size() == 3 && words[0] == "button" && (words[2] == "down" || words[2] == "up")) {
        auto button = engine::GamepadButtonFromName(words[1]);
        if (!button) return "gamepad: no button \"" + words[1] + "\"";
        VirtualGamepad::SetButton(*button, words[2] == "down");
        return std::nullopt;
    }
    return "gamepad needs plug, unplug, axis NAME V or button NAME down|up";
}

}  // namespace

// An active, enabled input that has a car decides first. The IsMyCar flag is the fallback, which
// still finds the car when no such input exists.
CarController* PlayerCar() {
    for (UserInput* input : UserInput::Inputs())
        if (input->Car() && input->IsActiveAndEnabled()) return input->Car();
    // The search by flag needs a current world; the inputs above are read without one.
    if (!engine::World::HasCurrent()) return nullptr;
    for (CarController* car : engine::World::Current().FindObjectsOfType<CarController>())
        if (car->IsMyCar) return car;
    return nullptr;
}

void AddControlScriptHooks() {
    engine::ScriptHooks::AddState("car", CarState);
    engine::ScriptHooks::AddState("camera", CameraState);
    engine::ScriptHooks::AddCommand("autopilot", Autopilot);
    engine::ScriptHooks::AddCommand("gamepad", Gamepad);
}

}  // namespace Tovr
