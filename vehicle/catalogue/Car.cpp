/*
 * Turns a car's id and look into one line of text and back. The fields are split by '|' and the
 * colour components inside them by ':', so reading splits the text in two passes. Parsing is all
 * or nothing: one bad number or a wrong count of parts gives no car at all.
 */
#include "vehicle/catalogue/Car.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace CarDataNew {
namespace {

constexpr float kColorTolerance = 1e-10f;  // on the sum of squared components

// Alpha counts as well, so opaque black is not clear. The sum is of squares, so the tolerance
// equals a length of about 1e-5.
bool IsClear(const engine::Color& c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kColorTolerance;
}

// Returns at least one part, an empty one for empty text, and keeps empty parts between
// separators: "a||b" gives three. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Both parsers take the whole text and nothing else, and never the locale.
std::optional<float> ReadFloat(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test; the end test turns away
    // trailing characters such as "1.5x".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Shortest text that reads back to the same float.
std::string WriteFloat(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// Looks at the colours alone; wheel rotation and clearance have no say.
bool CustomizeSettings::IsDefault() const {
    return IsClear(mainColor) && IsClear(windowsColor) && IsClear(wheelsColor);
}

std::string Car::SerializeColor(const engine::Color& c) {
    return WriteFloat(c.r) + ":" + WriteFloat(c.g) + ":" + WriteFloat(c.b) + ":" + WriteFloat(c.a);
}

std::optional<engine::Color> Car::DeserializeColor(std::string_view text) {
    auto parts = Split(text, ':');
    if (parts.size() != 4) return std::nullopt;
    float c[4];
    for (int i = 0; i < 4; ++i) {
        auto value = ReadFloat(parts[i]);
        if (!value) return std::nullopt;
        c[i] = *value;
    }
    return engine::Color{c[0], c[1], c[2], c[3]};
}

// The field order is the stored format and has to match the indexes read in Deserialize.
std::string Car::Serialize() const {
    const auto& s = customizeSettings;
    return fmt::format("{}|{}|{}|{}|{}|{}", id, SerializeColor(s.mainColor),
                       SerializeColor(s.windowsColor), SerializeColor(s.wheelsColor),
                       WriteFloat(s.wheelsRotation), WriteFloat(s.clearance));
}

std::optional<Car> Car::Deserialize(std::string_view data) {
    auto fields = Split(data, '|');
    auto id = ReadInt(fields[0]);
    if (!id) return std::nullopt;
    Car car(*id);
    // A bare id such as "7" is a valid record and leaves the customization at its defaults;
    // otherwise exactly six fields are required.
    if (fields.size() == 1) return car;
    if (fields.size() != 6) return std::nullopt;
    auto main = DeserializeColor(fields[1]);
    auto windows = DeserializeColor(fields[2]);
    auto wheels = DeserializeColor(fields[3]);
    auto rotation = ReadFloat(fields[4]);
    auto clearance = ReadFloat(fields[5]);
    // Every field is checked before the first is copied, so no half-filled car is returned.
    if (!main || !windows || !wheels || !rotation || !clearance) return std::nullopt;
    car.customizeSettings.mainColor = *main;
    car.customizeSettings.windowsColor = *windows;
    car.customizeSettings.wheelsColor = *wheels;
    car.customizeSettings.wheelsRotation = *rotation;
    car.customizeSettings.clearance = *clearance;
    return car;
}

}  // namespace CarDataNew
