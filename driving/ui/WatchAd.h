#pragma once
// The offer of soft or hard currency for a rewarded ad. The ad button asks
// for the ad; a watched ad credits the reward and runs the offer's handler,
// a failed one pays nothing.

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

class WatchAd : public engine::Component, public IWindow {
public:
    engine::Handle<engine::ui::Text> _softReward, _hardReward;
    engine::Handle<engine::Object> _softBack, _hardBack;
    engine::Handle<engine::ui::Button> _adButton;

    void Fields(engine::FieldList& field) override;

    void Show(const WatchAdSettings& settings);
    void Hide();
    void OnAdClick();

protected:
    void Awake() override;

private:
    WatchAdSettings _settings;
};

}  // namespace CheckPoints::GUI
