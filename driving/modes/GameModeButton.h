#pragma once
// A button of a mode window that starts a game mode: clicking it plays the
// click and hands its mode to whoever listens.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "framework/gamedata/GameModeData.h"

namespace GameMode::GUI {

class GameModeButton : public engine::Component {
public:
    GameModeType _modeType = GameModeType::None;
    engine::Event<GameModeType> onClick;

    void Fields(engine::FieldList& field) override;
    void OnClick();
};

}  // namespace GameMode::GUI
