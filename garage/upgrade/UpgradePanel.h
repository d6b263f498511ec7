#pragma once
// One row of the upgrade window: the level of one upgrade of the current car
// out of its highest, a progress bar, and the price of the next level on the
// buy button, or the top badge at the highest level.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "vehicle/upgrade/UpgradeController.h"

class UpgradeWindow;

class UpgradePanel : public engine::Component {
public:
    Upgrade::UpgradeType _type = Upgrade::UpgradeType::Engine;
    engine::Handle<engine::Object> _upgradeButton, _maxLevel;
    engine::Handle<engine::ui::Button> _buyButton;
    engine::Handle<engine::ui::Slider> _progress;
    engine::Handle<engine::ui::Text> _level, _price;

    void Fields(engine::FieldList& field) override;

    void Init(UpgradeWindow* window, const Upgrade::PanelInfo& info);
    const Upgrade::PanelInfo& Info() const { return _info; }
    /// Buys the next level when the wallet covers it.
    void Upgrade();

private:
    void Awake() override;

    Upgrade::PanelInfo _info;
    UpgradeWindow* _window = nullptr;
};
