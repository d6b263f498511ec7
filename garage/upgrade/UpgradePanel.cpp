/*
 * Draws one upgrade row from a PanelInfo and buys its next level. Init keeps a copy of the info,
 * Upgrade charges the wallet and records the level from that copy, and the window's Reinit then
 * calls Init again with fresh data. Without that last step a second click would work from the old
 * level and price.
 */
#include "garage/upgrade/UpgradePanel.h"

#include "garage/StoreBatch.h"
#include "garage/bank/BankWindow.h"
#include "garage/upgrade/UpgradeWindow.h"
#include "garage/wallet/BankAccount.h"
#include "vehicle/upgrade/UpgradeScales.h"

void UpgradePanel::Fields(engine::FieldList& field) {
    field("_type", _type);
    field("_upgradeButton", _upgradeButton);
    field("_maxLevel", _maxLevel);
    field("_buyButton", _buyButton);
    field("_progress", _progress);
    field("_level", _level);
    field("_price", _price);
}

void UpgradePanel::Awake() {
    if (_buyButton) _buyButton->onClick.Subscribe(*this, [this] { Upgrade(); });
}

// A stored level at or past the car's highest counts as the top: no price,
// no buy button.
void UpgradePanel::Init(UpgradeWindow* window, const Upgrade::PanelInfo& info) {
    _window = window;
    _info = info;
    // Level 5 of 5 is the top, and so is any level that has no data for a next one.
    bool top = !info.NextLevelData || info.CurrentLevel >= info.MaxLevel;
    if (_progress)
        _progress->SetValueWithoutNotify(info.MaxLevel > 0
                                             ? float(std::min(info.CurrentLevel, info.MaxLevel)) /
                                                   float(info.MaxLevel)
                                             : 1.0f);
    if (_level) {
        // The level text names its grey as "<#RRGGBB>"; the labels read "<color=#RRGGBB>".
        std::string text =
            Upgrade::UpgradeLevelText(std::min(info.CurrentLevel, info.MaxLevel), info.MaxLevel);
        // The search can resume at the same position because the inserted text does not itself
        // contain "<#", so the loop ends.
        for (size_t at = text.find("<#"); at != std::string::npos; at = text.find("<#", at))
            text.replace(at, 2, "<color=#");
        _level->SetText(text);
    }
    // At the top NextLevelData may be null, so the price is left untouched.
    if (!top && _price) _price->SetText(Upgrade::UpgradePriceText(info.NextLevelData->Price()));
    if (_maxLevel) _maxLevel->SetActive(top);
    if (_upgradeButton) _upgradeButton->SetActive(!top);
}

void UpgradePanel::Upgrade() {
    if (!_info.NextLevelData || _info.CurrentLevel >= _info.MaxLevel) return;
    {
        garage::StoreBatch batch;  // the charge and the level land together
        // Charging comes first: when it fails, the bank window opens and no level is recorded.
        if (!BankAccount::TryUpgradeLevel(_info)) {
            BankWindow::ShowShortOf(_info.NextLevelData->PriceType());
            return;
        }
        Upgrade::UpgradeController::Buy(_info.Type, _info.CarId, _info.NextLevelData->Level());
    }
    if (_window) _window->Reinit(*this);
}
