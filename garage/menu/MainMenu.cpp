/*
 * Runs the main menu around one shown car, _currentCarId. SelectCar is the path for showing a car:
 * paging, buying and the rating reward all end there, and it sets the drive buttons, the stage
 * model and the parameters panel together. An owned car also becomes the garage's current one,
 * while one not owned is only looked at. The other buttons open windows, start the drive or open
 * the store page.
 */
#include "garage/menu/MainMenu.h"

#include "driving/modes/BattleData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Links.h"
#include "engine/scene/Runtime.h"
#include "framework/localization/mv_Localization.h"
#include "framework/utilities/Device.h"
#include "framework/windows/ConfirmWindow.h"
#include "framework/windows/WindowManager.h"
#include "garage/Garage.h"
#include "garage/StoreBatch.h"
#include "garage/bank/BankWindow.h"
#include "garage/customize/CustomizeWindow.h"
#include "garage/menu/CarPurchase.h"
#include "garage/menu/MainMenuModel.h"
#include "garage/options/OptionsWindow.h"
#include "garage/rewards/RewardWindow.h"
#include "garage/tasks/DailyTasksWindow.h"
#include "garage/upgrade/UpgradeWindow.h"
#include "garage/wallet/BankAccount.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/config/ConfigWeb.h"
#include "vehicle/catalogue/CarStorageNew.h"

namespace {

template <class T>
void Show() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<T>();
}

void Subscribe(MainMenu& menu, engine::Handle<engine::ui::Button>& button,
               std::function<void()> action) {
    // An unset button is passed over, so a layout may leave it out.
    if (button) button->onClick.Subscribe(menu, std::move(action));
}

}  // namespace

void MainMenu::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_carParams", _carParams);
    field("_driveButton", _driveButton);
    field("_disabledDriveButton", _disabledDriveButton);
    field("_playButton", _playButton);
    field("_leftArrow", _leftArrow);
    field("_rightArrow", _rightArrow);
    field("_buyButton", _buyButton);
    field("_rateUsButton", _rateUsButton);
    field("_optionsButton", _optionsButton);
    field("_upgradeButton", _upgradeButton);
    field("_customizeButton", _customizeButton);
    field("_dailyTasksButton", _dailyTasksButton);
    field("_rewardButton", _rewardButton);
}

void MainMenu::Awake() {
    BaseWindow::Awake();
    Subscribe(*this, _playButton, [this] { OnPlayClicked(); });
    Subscribe(*this, _leftArrow, [this] { OnLeftArrowClicked(); });
    Subscribe(*this, _rightArrow, [this] { OnRightArrowClicked(); });
    Subscribe(*this, _buyButton, [this] { OnBuyClicked(); });
    Subscribe(*this, _rateUsButton, [this] { OnRateUsClick(); });
    // The options window opens from a callback given to the ad viewer, not from the tap itself.
    Subscribe(*this, _optionsButton, [] {
        services::AdvertisingViewer::Instance().ShowSkipping(
            services::AdsCallPlace::Settings, nullptr, nullptr, [] { OptionsWindow::Show(); });
    });
    Subscribe(*this, _upgradeButton, [] { UpgradeWindow::Show(); });
    Subscribe(*this, _customizeButton, [] { CustomizeWindow::Show(); });
    Subscribe(*this, _dailyTasksButton, [] { Show<DailyTasks::DailyTasksWindow>(); });
    Subscribe(*this, _rewardButton, [] { Show<Reward::RewardWindow>(); });
    // Coming back from a pause is what ends the wait begun in OnRateUsClick.
    if (engine::Runtime::Exists())
        engine::Runtime::Get().onPause.Subscribe(*this, [this](bool paused) {
            if (!paused) OnResume();
        });
}

void MainMenu::OnVisible() {
    BaseWindow::OnVisible();
    if (IsVisible()) return;
    // INT_MIN means no car has been shown yet; later the paged car is kept, even one not owned.
    if (_currentCarId == INT_MIN) _currentCarId = Garage::CurrentCarId();
    SelectCar(_currentCarId);
}

void MainMenu::OnLanguageChange(const mv_Localization::TextMap& texts) {
    BaseWindow::OnLanguageChange(texts);
    if (_carParams && _currentCarId != INT_MIN) _carParams->Set(_currentCarId);
}

void MainMenu::SelectCar(int carId) {
    _currentCarId = carId;
    bool owned = Garage::IsHaveCar(carId);
    // Skipped for a car not owned, so the garage's current car stays the last owned one chosen.
    if (owned) Garage::SelectCar(carId);
    if (_driveButton) _driveButton->SetActive(owned);
    if (_disabledDriveButton) _disabledDriveButton->SetActive(!owned);
    if (MainMenuModel* model = MainMenuModel::Instance()) model->SetCar(carId);
    if (_carParams) _carParams->Set(carId);
}

bool MainMenu::IsCanSelect(int index) const {
    const auto& cars = CarDataNew::CarStorageNew::Instance().CarList();
    // The index must lie within the list; Page sees to that by wrapping it.
    const auto& car = cars[size_t(index)];
    return Garage::IsHaveCar(car.Id) || (car.General.IsEnabled && !car.General.IsOffer) ||
           car.Id == UICarParams::RATE_US_CAR_ID;
}

// Paging skips disabled cars and offers not owned; the car given for rating
// the game is shown, with its offer, so that a player can find it.
void MainMenu::Page(int step) {
    const auto& cars = CarDataNew::CarStorageNew::Instance().CarList();
    int count = int(cars.size());
    if (count == 0) return;
    // Stays -1 if the shown car is not in the list; a step of 1 then starts at the first car.
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (cars[size_t(i)].Id == _currentCarId) index = i;
    // At most count tries, so the loop ends even when no car can be selected.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the sum from going negative: with 5 cars, a step of -1 from index 0
        // gives 4, and 1 from index 4 gives 0.
        index = (index + step + count) % count;
        if (IsCanSelect(index)) break;
    }
    _currentCarIndex = index;
    SelectCar(cars[size_t(index)].Id);
}

void MainMenu::OnBuyClicked() {
    if (Garage::IsHaveCar(_currentCarId)) return;  // a second tap finds the car bought
    const CarDataNew::CarData* car = CarDataNew::CarStorageNew::Instance().Find(_currentCarId);
    if (!car || car->Id == UICarParams::RATE_US_CAR_ID) return;
    // The lookup above has ruled out a car missing from the catalogue, so a refusal here is taken
    // as a short wallet.
    if (!garage::BuyCar(_currentCarId)) BankWindow::ShowShortOf(car->General.PriceType);
    // Runs after either outcome: a bought car now counts as owned, which turns on the drive button
    // and makes it current.
    SelectCar(_currentCarId);
}

// The free drive of the driving scene, in the current car. Without the
// loading scene the city opens directly, which the drive takes as a free one.
void MainMenu::OnPlayClicked() {
    if (!Garage::IsHaveCar(_currentCarId)) return;
    if (engine::SceneManager::SceneExists(kLoadingScene)) {
        BattleData::StartGameMode(GameMode::GameModeType::Free);
        return;
    }
    engine::LogWarning("[MainMenu] No \"{}\" scene; opening \"{}\" directly", kLoadingScene,
                       BattleData::kCityScene);
    engine::SceneManager::LoadScene(BattleData::kCityScene);
}

void MainMenu::OnRateUsClick() {
    // Set before the link opens, so the flag is ready whenever the game resumes.
    _isWaitForRate = true;
    engine::OpenLink(services::ConfigWeb::Data().ShopLink);
}

void MainMenu::OnResume() {
    if (!_isWaitForRate) return;
    // Cleared at once, so later resumes do nothing until the button is used again.
    _isWaitForRate = false;
    // A second visit finds the car owned and adds nothing.
    if (!Garage::IsHaveCar(UICarParams::RATE_US_CAR_ID))
        Garage::AddCar(UICarParams::RATE_US_CAR_ID);
    SelectCar(UICarParams::RATE_US_CAR_ID);
}

void MainMenu::Hide() {
    // BaseWindow::Hide is not called: closing the main menu means leaving the game, so it asks
    // first, and only the confirming callback quits.
    ConfirmWindow::ShowWindow([] { Device::Quit(); }, nullptr,
                              mv_Localization::GetLocalizedText(CLOSE_GAME_HEADER_KEY), "",
                              mv_Localization::GetLocalizedText(CLOSE_GAME_DESCRIPTION_KEY));
}
