#pragma once
// The two balances, wherever the panel is placed: they follow every change
// of the wallet at once, with the coin sound, and a tap on one opens the bank
// on that currency.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdTypes.h"
#include "vehicle/catalogue/CurrencyType.h"

class CurrencyPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _softButton, _hardButton;
    engine::Handle<engine::ui::Text> _softCurrencyCount, _hardCurrencyCount;

    void Fields(engine::FieldList& field) override {
        field("_softButton", _softButton);
        field("_hardButton", _hardButton);
        field("_softCurrencyCount", _softCurrencyCount);
        field("_hardCurrencyCount", _hardCurrencyCount);
    }

    void SetCurrency();

private:
    void Awake() override;
    void OnEnable() override { SetCurrency(); }
};

/// A small button that pays a configured amount of one currency for a watched ad.
class InGameAdvertUI : public engine::Component {
public:
    CurrencyType _currencyType = CurrencyType::Soft;
    services::AdvertisingCallPlace _placeCallAdvertising = services::AdvertisingCallPlace::MenuMain;
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Text> _label;  // optional: shows "+ amount"

    void Fields(engine::FieldList& field) override {
        field("_currencyType", _currencyType);
        field("_placeCallAdvertising", _placeCallAdvertising);
        field("_button", _button);
        field("_label", _label);
    }

private:
    void Start() override;
};
