#pragma once
// The bank: a soft and a hard tab, each offering currency for a watched ad.
// Every purchase that falls short opens it on the missing currency; offline,
// the player is told there is no connection instead.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "vehicle/catalogue/CurrencyType.h"

class BankWindow : public BaseWindow {
public:
    static constexpr const char* NO_CONNECTION_ERROR_MESSAGE_KEY = "ui.infobox.connectionError";
    static constexpr const char* NOT_ENOUGH_KEY = "ui.infobox.notEnough";
    static constexpr float kMessageSeconds = 2.5f;
    static constexpr engine::Color GREY_COLOR{0.53f, 0.52f, 0.53f, 1};
    static constexpr engine::Color GOLD_COLOR{1, 0.76f, 0.34f, 1};
    static constexpr engine::Color GREEN_COLOR{0.09f, 0.68f, 0.6f, 1};

    std::vector<engine::Handle<engine::Object>> _tabs;         // 0 soft, 1 hard
    std::vector<engine::Handle<engine::ui::Image>> _tabIcons;  // same order
    engine::Handle<engine::ui::Button> _softTab, _hardTab, _closeButton;

    void Fields(engine::FieldList& field) override;

    /// Opens the bank on a currency, or says there is no connection.
    static void TryShow(CurrencyType currency);
    /// Tells the player the price is not covered, then opens the bank.
    static void ShowShortOf(CurrencyType currency);
    void OpenTab(CurrencyType currency);

private:
    void Awake() override;
};

/// One offer of a bank tab: currency for a watched ad.
class BankAdvertItemUI : public engine::Component {
public:
    CurrencyType _currencyType = CurrencyType::Soft;
    engine::Handle<engine::ui::Text> _count;
    engine::Handle<engine::ui::Button> _button;

    void Fields(engine::FieldList& field) override {
        field("_currencyType", _currencyType);
        field("_count", _count);
        field("_button", _button);
    }

private:
    void Start() override;
};
