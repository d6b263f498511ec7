#include "garage/menu/UICarParams.h"

#include "garage/Garage.h"
#include "garage/menu/CarNames.h"
#include "vehicle/catalogue/CarStorageNew.h"

void UICurrencyButton::Fields(engine::FieldList& field) {
    field("_currencyIcon", _currencyIcon);
    field("_currencyBackground", _currencyBackground);
    field("_priceValue", _priceValue);
    field("_currencies", _currencies);
}

void UICurrencyButton::Select(CurrencyType currency, const std::string& priceText) {
    for (const auto& entry : _currencies)
        if (entry.type == currency) {
            if (_currencyIcon) _currencyIcon->SetIcon(entry.currencyIcon);
            if (_currencyBackground) _currencyBackground->color = entry.buttonBackground;
            break;
        }
    if (_priceValue) _priceValue->SetText(priceText);
}

void UICarParams::Fields(engine::FieldList& field) {
    field("_haveCarContainer", _haveCarContainer);
    field("_noCarContainer", _noCarContainer);
    field("_rateUsButton", _rateUsButton);
    field("_rateUsOffer", _rateUsOffer);
    field("_buyButton", _buyButton);
    field("_scales", _scales);
    field("_currencyButton", _currencyButton);
    field("_carName", _carName);
}

void UICarParams::Set(int carId) {
    const CarDataNew::CarData* record = CarDataNew::CarStorageNew::Instance().Find(carId);
    if (!record) return;
    bool owned = Garage::IsHaveCar(carId);
    if (_carName) _carName->SetText(garage::CarName(carId));
    if (_scales) _scales->SetCarValues(record->Id);
    if (_haveCarContainer) _haveCarContainer->SetActive(owned);
    if (_noCarContainer) _noCarContainer->SetActive(!owned);
    bool rateUs = !owned && record->Id == RATE_US_CAR_ID;
    if (_rateUsButton) _rateUsButton->SetActive(rateUs);
    if (_rateUsOffer) _rateUsOffer->SetActive(rateUs);
    if (_buyButton) _buyButton->SetActive(!rateUs);
    if (!owned && _currencyButton)
        _currencyButton->Select(record->General.PriceType, std::to_string(record->General.Price));
}
