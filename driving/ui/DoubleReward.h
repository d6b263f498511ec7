#pragma once
// The offer of a reward doubled for a rewarded ad, or the single reward.
// The player is paid exactly once: twice the reward for a watched ad, the
// single reward for the single-reward button, for an ad that fails, for one
// that cannot be shown at all, and for an open offer that a new one replaces.

#include "driving/checkpoints/WatchAdSettings.h"
#include "driving/ui/IWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace CheckPoints::GUI {

class DoubleReward : public engine::Component, public IWindow {
public:
    engine::Handle<engine::ui::Text> _reward;
    engine::Handle<engine::ui::Button> _yesButton, _noButton;

    void Fields(engine::FieldList& field) override;

    void Show(const WatchAdSettings& settings);
    void Hide();
    /// The ad: the offer's handler at once, the pay-out when the ad ends.
    void OnYesClick();
    /// The single reward.
    void OnNoClick();
    bool IsShown() const;

    /// The single reward and the offer's no handler, where no panel can ask.
    static void PaySingle(const WatchAdSettings& settings);

protected:
    void Awake() override;
    void Update() override;

private:
    WatchAdSettings _settings;
};

}  // namespace CheckPoints::GUI
