#pragma once
// The customisation window: previews paint for the body, windows and wheels
// with the colour picker, and wheel camber and ride height with two sliders,
// on the stage car; one soft-currency price buys the whole set of changes.
// Leaving without paying puts the saved look back.

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "garage/customize/ColorPicker.h"
#include "garage/customize/CustomizeTabs.h"

class CustomizeWindow : public BaseWindow {
public:
    static constexpr const char* SPRITE_CASH_NAME = "<sprite name=\"currency_cash\">";

    engine::Handle<ColorPicker> _colorPicker;
    engine::Handle<TabsControllerCustomize> _tabsController;
    engine::Handle<TabsColorController> _tabsColorController;
    engine::Handle<engine::ui::Slider> _camberSlider, _heightSlider;
    engine::Handle<engine::ui::Text> _priceValue;
    engine::Handle<engine::Object> _applyButton;
    engine::Handle<engine::Object> _colorPage, _wheelsPage;  // a tab's own page, when it names none
    engine::Handle<engine::ui::Button> _applyClick, _closeButton;

    void Fields(engine::FieldList& field) override;

    static void Show();
    void OnShow(const std::any& data) override;
    void OnHide() override;
    void OnApplyClicked();
    const CarDataNew::CustomizeSettings& WorkingCopy() const { return _currentSettings; }

private:
    void Awake() override;
    void Start() override;
    void OnCategoryChange(TabCustomize& tab);
    void OnTabPartClicked(TabColorCustomize& tab);
    void OnChooseColor(engine::Color color);
    static void MoveCameraToSpecialPosition(CarDataNew::CarPart part);

    CategoryCustomize _currentCategory = CategoryCustomize::Color;
    CarDataNew::CarPart _currentPart = CarDataNew::CarPart::Body;
    CarDataNew::CustomizeSettings _currentSettings;
};
