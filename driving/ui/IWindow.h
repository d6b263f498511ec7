#pragma once
// An offer panel that tells when it is shown and hidden (start race, watch
// ad, double reward). Its events start empty and are raised only when heard.

#include "engine/core/Event.h"

namespace CheckPoints::GUI {

class IWindow {
public:
    virtual ~IWindow() = default;
    engine::Event<> Shown;
    engine::Event<> Hidden;

protected:
    void RaiseShown() {
        if (!Shown.Empty()) Shown.Raise();
    }
    void RaiseHidden() {
        if (!Hidden.Empty()) Hidden.Raise();
    }
};

/// Whether the Return key is held this frame (a running game only).
bool ReturnHeld();

}  // namespace CheckPoints::GUI
