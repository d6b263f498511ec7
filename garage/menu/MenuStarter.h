#pragma once
// Starts the main menu scene when it is opened directly: the start language
// and the settings, which the first scene sets up when the game starts from
// the beginning, and the ads. It also shows the news that waited for the
// main menu.

#include "engine/core/Component.h"

class MenuStarter : public engine::Component {
private:
    void Awake() override;
    void Start() override;
    void Update() override;
};
