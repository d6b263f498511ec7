#pragma once
// What a caller hands to a window it shows: one data object that the window
// reads back as its own record type.

#include <any>

struct WindowShowSettings {
    std::any windowData;

    WindowShowSettings() = default;
    explicit WindowShowSettings(std::any data) : windowData(std::move(data)) {}

    /// The settings used when a caller passes none: no data.
    static const WindowShowSettings& settingsDefault() {
        static const WindowShowSettings none;
        return none;
    }
};
