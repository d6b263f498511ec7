/*
 * Edits a private copy of the current car's look and previews it on the stage car. OnShow fills
 * the copy from the garage; colour picks go into it at once, while the sliders only move the model
 * until OnApplyClicked reads them. Applying charges the player and hands the copy to the garage,
 * and OnHide has the model show the saved look again. The apply button's active state doubles as
 * the mark of unpaid changes: on when the model reports a change, off on show and after payment.
 */
#include "garage/customize/CustomizeWindow.h"

#include <fmt/format.h>

#include "framework/gamedata/mv_GameData.h"
#include "framework/windows/WindowManager.h"
#include "garage/Garage.h"
#include "garage/StoreBatch.h"
#include "garage/bank/BankWindow.h"
#include "garage/menu/MainMenuModel.h"
#include "garage/wallet/BankAccount.h"

using CarDataNew::CarPart;
using Point = MainMenuModel::CameraSpecialPoint;

namespace {

void MoveCamera(Point point) {
    if (MainMenuModel* model = MainMenuModel::Instance()) model->MoveCameraToPoint(point);
}

}  // namespace

void CustomizeWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_colorPicker", _colorPicker);
    field("_tabsController", _tabsController);
    field("_tabsColorController", _tabsColorController);
    field("_camberSlider", _camberSlider);
    field("_heightSlider", _heightSlider);
    field("_priceValue", _priceValue);
    field("_applyButton", _applyButton);
    field("_applyClick", _applyClick);
    field("_closeButton", _closeButton);
    field("_colorPage", _colorPage);
    field("_wheelsPage", _wheelsPage);
}

void CustomizeWindow::Show() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<CustomizeWindow>();
}

void CustomizeWindow::Awake() {
    BaseWindow::Awake();
    const mv_GameData* data = mv_GameData::Instance();
    // Only the label uses this figure; the charge itself is made by TryApplyCustomize. 250 is
    // shown when there is no game data.
    int price = data ? data->SoftPriceForCustomize : 250;
    if (_priceValue) _priceValue->SetText(fmt::format("{} {}", SPRITE_CASH_NAME, price));
    if (_tabsColorController)
        _tabsColorController->Action.Subscribe(
            *this, [this](TabColorCustomize& tab) { OnTabPartClicked(tab); });
    if (_tabsController)
        _tabsController->Action.Subscribe(*this,
                                          [this](TabCustomize& tab) { OnCategoryChange(tab); });
    if (_colorPicker)
        _colorPicker->onColorChanged.Subscribe(*this,
                                               [this](engine::Color c) { OnChooseColor(c); });
    // A preview only: the value enters _currentSettings when the changes are paid for.
    if (_heightSlider)
        _heightSlider->onValueChanged.Subscribe(*this, [](float value) {
            if (MainMenuModel* model = MainMenuModel::Instance()) model->ApplyHeight(value);
        });
    if (_camberSlider)
        _camberSlider->onValueChanged.Subscribe(*this, [](float value) {
            if (MainMenuModel* model = MainMenuModel::Instance()) model->ApplyCamber(value);
        });
    if (_applyClick) _applyClick->onClick.Subscribe(*this, [this] { OnApplyClicked(); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void CustomizeWindow::Start() {
    BaseWindow::Start();
    if (MainMenuModel* model = MainMenuModel::Instance())
        model->OnCarCustomizationChanged.Subscribe(*this, [this] {
            if (_applyButton) _applyButton->SetActive(true);
        });
}

void CustomizeWindow::OnShow(const std::any& data) {
    BaseWindow::OnShow(data);
    if (_tabsController) _tabsController->SelectCategory(_currentCategory);
    // A copy, so unpaid picks do not reach the garage's record.
    _currentSettings = Garage::GetCurrentCustomizeSettings().Clone();
    if (MainMenuModel* model = MainMenuModel::Instance(); model && _currentSettings.IsDefault())
        if (CarCustomizeHandler* car = model->Model()) {
            // A car never painted shows, and starts from, its own colours.
            _currentSettings.mainColor = car->OwnColor(CarPart::Body);
            _currentSettings.windowsColor = car->OwnColor(CarPart::Windows);
            _currentSettings.wheelsColor = car->OwnColor(CarPart::Wheels);
        }
    // Needs the copy filled first, since OnTabPartClicked loads the picker from it.
    if (_tabsColorController) _tabsColorController->SelectCategory(CarPart::Body);
    if (_heightSlider) _heightSlider->SetValue(_currentSettings.clearance);
    if (_camberSlider) _camberSlider->SetValue(_currentSettings.wheelsRotation);
    MoveCamera(Point::Default);
    // Comes last, in case setting the sliders above makes the model report a change, which would
    // show the button with nothing to pay for.
    if (_applyButton) _applyButton->SetActive(false);
}

void CustomizeWindow::OnCategoryChange(TabCustomize& tab) {
    if (_tabsController)
        for (TabCustomize* each : _tabsController->Tabs) {
            engine::Object* page = each->Go();
            // A tab without a page of its own falls back to the window's, and one with neither is
            // passed over. Choosing Doors with no page thus hides the paint and wheel pages and
            // shows nothing in their place.
            if (!page && each->Category() == CategoryCustomize::Color) page = _colorPage.Get();
            if (!page && each->Category() == CategoryCustomize::Wheels) page = _wheelsPage.Get();
            if (page) page->SetActive(each->Category() == tab.Category());
        }
    _currentCategory = tab.Category();
    if (_currentCategory == CategoryCustomize::Wheels) MoveCamera(Point::Default);
    // Returning to paint goes back to the part last chosen; categories other than these two leave
    // the camera where it is.
    if (_currentCategory == CategoryCustomize::Color) MoveCameraToSpecialPosition(_currentPart);
}

void CustomizeWindow::MoveCameraToSpecialPosition(CarPart part) {
    // Only wheels and windows have a viewpoint of their own; the body and other parts share the
    // default one.
    MoveCamera(part == CarPart::Wheels    ? Point::Wheels
               : part == CarPart::Windows ? Point::Windows
                                          : Point::Default);
}

void CustomizeWindow::OnTabPartClicked(TabColorCustomize& tab) {
    _currentPart = tab.Category();
    MoveCameraToSpecialPosition(_currentPart);
    if (!_colorPicker) return;
    switch (_currentPart) {
        case CarPart::Body:
            // SetColor raises no event, so switching parts does not count as picking a colour.
            _colorPicker->SetColor(_currentSettings.mainColor);
            break;
        case CarPart::Windows:
            _colorPicker->SetColor(_currentSettings.windowsColor);
            break;
        case CarPart::Wheels:
            _colorPicker->SetColor(_currentSettings.wheelsColor);
            break;
        default:
            _colorPicker->SetColor(engine::Color::Clear());
            break;
    }
}

void CustomizeWindow::OnChooseColor(engine::Color color) {
    switch (_currentPart) {
        case CarPart::Wheels:
            _currentSettings.wheelsColor = color;
            break;
        case CarPart::Windows:
            _currentSettings.windowsColor = color;
            break;
        case CarPart::Body:
            _currentSettings.mainColor = color;
            break;
        default:
            break;
    }
    if (MainMenuModel* model = MainMenuModel::Instance()) model->ApplyColor(_currentPart, color);
}

void CustomizeWindow::OnApplyClicked() {
    // _applyClick and _applyButton are separate handles, so the click is checked against the
    // button object's state here.
    if (_applyButton && !_applyButton->ActiveSelf()) return;  // nothing to pay for
    {
        garage::StoreBatch batch;  // the charge and the paint land together
        // The charge comes first: if it fails, the copy and the garage's settings are untouched
        // and the button stays on for another try.
        if (!BankAccount::TryApplyCustomize()) {
            BankWindow::ShowShortOf(CurrencyType::Soft);
            return;
        }
        // The slider callbacks never write to the copy, so without these two reads the garage
        // would keep the old height and camber.
        if (_heightSlider) _currentSettings.clearance = _heightSlider->value;
        if (_camberSlider) _currentSettings.wheelsRotation = _camberSlider->value;
        Garage::ApplyCustomizeSettings(_currentSettings);
    }
    if (_applyButton) _applyButton->SetActive(false);
}

void CustomizeWindow::OnHide() {
    BaseWindow::OnHide();
    if (MainMenuModel* model = MainMenuModel::Instance()) {
        // After a payment the record already holds the new look; otherwise this drops the preview.
        model->ApplyCustomizeSettings();
        model->MoveCameraToPoint(Point::Default);
    }
}
