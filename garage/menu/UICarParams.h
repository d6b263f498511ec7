#pragma once
// The car panel of the main menu: the shown car's name and stat scales, and
// either what an owner sees or the price button (or, for the car that rating
// the game gives, the rate-us offer).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/upgrade/StatScales.h"
#include "vehicle/catalogue/CurrencyType.h"

/// A price: the currency's icon and colour, and the amount.
class UICurrencyButton : public engine::Component {
public:
    struct BuyButtonParams {
        CurrencyType type = CurrencyType::Soft;
        std::string currencyIcon;  // icon name
        engine::Color buttonBackground = engine::Color::White();
        void Fields(engine::FieldList& field) {
            field("type", type);
            field("currencyIcon", currencyIcon);
            field("buttonBackground", buttonBackground);
        }
    };

    engine::Handle<engine::ui::Image> _currencyIcon, _currencyBackground;
    engine::Handle<engine::ui::Text> _priceValue;
    std::vector<BuyButtonParams> _currencies;

    void Fields(engine::FieldList& field) override;
    void Select(CurrencyType currency, const std::string& priceText);
};

class UICarParams : public engine::Component {
public:
    static constexpr int RATE_US_CAR_ID = 4;

    engine::Handle<engine::Object> _haveCarContainer, _noCarContainer, _rateUsButton, _rateUsOffer,
        _buyButton;
    engine::Handle<StatScales> _scales;
    engine::Handle<UICurrencyButton> _currencyButton;
    engine::Handle<engine::ui::Text> _carName;

    void Fields(engine::FieldList& field) override;
    void Set(int carId);
};
