#pragma once
// The driving HUD's pause button: a press opens the pause window.

#include "engine/core/Component.h"

class PauseButton : public engine::Component {
protected:
    void Awake() override;
};
