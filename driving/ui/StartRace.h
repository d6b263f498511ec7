#pragma once
// The offer of a race at its start checkpoint: its header, its reward and
// the start button (the Return key held does the same).

#include <functional>
#include <string>

#include "driving/ui/IWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace CheckPoints {

struct RaceStartGUIInfo {
    std::string Header;
    int Reward = 0;
    RaceStartGUIInfo(std::string header, int reward) : Header(std::move(header)), Reward(reward) {}
};

namespace GUI {

class StartRace : public engine::Component, public IWindow {
public:
    engine::Handle<engine::ui::Text> _description;
    engine::Handle<engine::ui::Text> _rewardCount;
    engine::Handle<engine::ui::Button> _startButton;

    void Fields(engine::FieldList& field) override;

    void Show(std::function<void()> onYesClick, const RaceStartGUIInfo& info);
    void Hide();
    void OnStartClicked();

protected:
    void Awake() override;
    void Update() override;

private:
    std::function<void()> _onStartClick;
};

}  // namespace GUI
}  // namespace CheckPoints
