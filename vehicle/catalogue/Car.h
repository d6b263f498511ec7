#pragma once
// An owned car: its id and its paint and wheel settings, with the one-line text
// form in which the garage keeps its list: "id|body|windows|wheels|camber|clearance",
// each colour as "r:g:b:a", numbers with a decimal point whatever the language.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace CarDataNew {

/// The parts that can be painted.
enum class CarPart { None = 0, Body = 1, Windows = 2, Wheels = 3 };

/// Paint and wheel settings of one owned car. A colour of (0, 0, 0, 0) stands
/// for the model's own colour.
class CustomizeSettings {
public:
    engine::Color mainColor = engine::Color::Clear();
    engine::Color windowsColor = engine::Color::Clear();
    engine::Color wheelsColor = engine::Color::Clear();
    float wheelsRotation = 0.0f;  // camber
    float clearance = 0.0f;       // ride height

    /// Every colour is (0, 0, 0, 0) within the colour tolerance.
    bool IsDefault() const;
    CustomizeSettings Clone() const { return *this; }
    void Apply(const CustomizeSettings& other) { *this = other; }
};

class Car {
public:
    int id = 0;
    CustomizeSettings customizeSettings;

    explicit Car(int carId) : id(carId) {}

    std::string Serialize() const;
    /// Reads a lone id, or all six fields. Anything else (a wrong field count,
    /// a field that is not a number, a number out of range) gives nothing.
    static std::optional<Car> Deserialize(std::string_view data);

    static std::string SerializeColor(const engine::Color& color);
    static std::optional<engine::Color> DeserializeColor(std::string_view text);
};

}  // namespace CarDataNew
