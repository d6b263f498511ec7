/*
 * Connects the window's buttons and the race events once in Awake, then refreshes its figures on
 * each show. OnShow and OnHide form a pair that sets and lifts the game's pause, so closing the
 * window is what lets the drive go on. Race events only switch which buttons are active. The
 * distances come from the car's session statistics and pass through ValueToUnitsText, which relies
 * on the unit that UnitsAndDistances has just stored.
 */
#include "driving/ui/windows/PauseWindow.h"

#include <fmt/format.h>

#include "driving/checkpoints/CheckPointManager.h"
#include "driving/checkpoints/Payout.h"
#include "driving/modes/BattleData.h"
#include "driving/race/RaceController.h"
#include "driving/race/RaceScene.h"
#include "driving/scene/GameController.h"
#include "driving/stats/MyBehaviour.h"
#include "engine/platform/Links.h"
#include "framework/settings/Settings.h"
#include "framework/settings/SettingsController.h"
#include "framework/windows/WindowManager.h"
#include "garage/options/OptionsWindow.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/ads/RewardSettingsAds.h"
#include "services/config/ConfigWeb.h"
#include "services/stats/PlayerStat.h"
#include "vehicle/car/CarController.h"

namespace {

// A button left unassigned in the scene is skipped, so a layout may leave some out.
void OnClick(engine::Component& owner, const engine::Handle<engine::ui::Button>& button,
             std::function<void()> action) {
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

void PauseWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_drive", _drive);
    field("_drift", _drift);
    field("_jump", _jump);
    field("_checkPointProgressText", _checkPointProgressText);
    field("_checkPointProgress", _checkPointProgress);
    field("_restartRaceButton", _restartRaceButton);
    field("_leaveRaceButton", _leaveRaceButton);
    field("_garageButton", _garageButton);
    field("_softRewarded", _softRewarded);
    field("_hardRewarded", _hardRewarded);
    field("_resumeButton", _resumeButton);
    field("_quitButton", _quitButton);
    field("_optionsButton", _optionsButton);
    field("_softButton", _softButton);
    field("_hardButton", _hardButton);
    field("_halvornButton", _halvornButton);
    field("_cindrelButton", _cindrelButton);
    field("_closeButton", _closeButton);
}

void PauseWindow::Show() {
    if (auto* manager = WindowManager::Instance()) manager->ShowWindow<PauseWindow>();
}

// Without a window manager the answer is false.
bool PauseWindow::IsShown() {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return false;
    for (BaseWindow* window : manager->ShownWindows())
        if (dynamic_cast<PauseWindow*>(window)) return true;
    return false;
}

void PauseWindow::Awake() {
    BaseWindow::Awake();
    // The connections made here are kept in members because OnDestroy has to give each one back.
    spawn_ = Tovr::GameController::onMyCarSpawn.Subscribe(
        *this, [this](Tovr::CarController& car) { _myCar = &car; });
    auto& events = Race::RaceController::Events();
    prepare_ =
        events.onPrepare.Subscribe(*this, [this](Race::RaceController&) { ShowRaceButtons(true); });
    finish_ =
        events.onFinish.Subscribe(*this, [this](Race::RaceController&) { ShowRaceButtons(false); });
    leave_ =
        events.onLeave.Subscribe(*this, [this](Race::RaceController&) { ShowRaceButtons(false); });
    // The back key with no window up pauses a running drive.
    back_ = WindowManager::onBackWithoutWindow().Subscribe(*this, [] {
        if (BattleData::IsInBattle()) Show();
    });
    const auto& rewards = services::AdSettings().Rewards;
    // The pair holds the soft amount first and the hard amount second. With no entry for the pause
    // menu the labels keep the text they have.
    if (auto it = rewards.find(services::AdvertisingCallPlace::PauseMenu); it != rewards.end()) {
        if (_softRewarded) _softRewarded->SetText("+ " + std::to_string(it->second.first));
        if (_hardRewarded) _hardRewarded->SetText("+ " + std::to_string(it->second.second));
    }
    OnClick(*this, _resumeButton, [this] { Hide(); });
    OnClick(*this, _closeButton, [this] { Hide(); });
    OnClick(*this, _quitButton, [this] { Quit(); });
    OnClick(*this, _optionsButton, [this] { OpenOptions(); });
    OnClick(*this, _softButton, [this] { OnAddSoftClick(); });
    OnClick(*this, _hardButton, [this] { OnAddHardClick(); });
    OnClick(*this, _halvornButton, [this] { OnHalvornClick(); });
    OnClick(*this, _cindrelButton, [this] { OnCindrelClick(); });
    // The race buttons are held as plain objects, since ShowRaceButtons switches them on and off
    // whole; their Button component is looked up just for the click.
    if (_restartRaceButton)
        if (auto* b = _restartRaceButton->GetComponent<engine::ui::Button>())
            b->onClick.Subscribe(*this, [this] { OnRaceRestart(); });
    if (_leaveRaceButton)
        if (auto* b = _leaveRaceButton->GetComponent<engine::ui::Button>())
            b->onClick.Subscribe(*this, [this] { OnRaceLeave(); });
    // Starts in the state outside a race: garage button on, restart and leave off, until onPrepare
    // arrives.
    ShowRaceButtons(false);
}

void PauseWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    Tovr::GameController::onMyCarSpawn.Unsubscribe(spawn_);
    auto& events = Race::RaceController::Events();
    events.onPrepare.Unsubscribe(prepare_);
    events.onFinish.Unsubscribe(finish_);
    events.onLeave.Unsubscribe(leave_);
    WindowManager::onBackWithoutWindow().Unsubscribe(back_);
}

void PauseWindow::OnShow(const std::any& windowData) {
    BaseWindow::OnShow(windowData);
    // Matched by the PauseGame(false) in OnHide; a path that closed the window without OnHide
    // would leave the game paused.
    Tovr::GameController::PauseGame(true);
    // Read again on every show, as both the distances and the chosen unit may have changed since
    // the last one.
    UnitsAndDistances();
    auto* manager = Race::RaceScene::CheckPointManager();
    if (_checkPointProgress) _checkPointProgress->value = manager ? manager->Progress01() : 0.0f;
    CareerText();
}

void PauseWindow::OnHide() {
    BaseWindow::OnHide();
    Tovr::GameController::PauseGame(false);
}

// The unit label is stored as translated text, so the distances have to be rebuilt along with the
// career line.
void PauseWindow::OnLanguageChange(const mv_Localization::TextMap& newLanguage) {
    BaseWindow::OnLanguageChange(newLanguage);
    CareerText();
    UnitsAndDistances();
}

void PauseWindow::CareerText() {
    if (!_checkPointProgressText) return;
    auto* manager = Race::RaceScene::CheckPointManager();
    const std::string format = mv_Localization::GetLocalizedText(CAREER_PROGRESS);
    // The pattern is a translation known only at run time, so a broken placeholder throws here
    // instead of failing the build; the raw text is then shown. A pattern "Career {0}%" at 40
    // percent gives "Career 40%".
    try {
        _checkPointProgressText->SetText(
            fmt::format(fmt::runtime(format), manager ? manager->ProgressPercent() : 0));
    } catch (const fmt::format_error&) {
        _checkPointProgressText->SetText(format);
    }
}

// With miles chosen, 10 km becomes 6.21371 and shows as 6.21. The label already carries its colour
// markup.
std::string PauseWindow::ValueToUnitsText(float kilometres) const {
    const float value = _miles ? kilometres * kMilesPerKilometre : kilometres;
    return fmt::format("{:.2f} {}", value, _currentUnits);
}

// The distances are kept in kilometres; a label in miles shows miles.
void PauseWindow::UnitsAndDistances() {
    // The unit has to be settled before the labels are filled, because ValueToUnitsText reads both
    // _miles and _currentUnits.
    _miles = SettingsController::Units().CurrentUnits ==
             OptionSettings::SettingUnits::MeasurementSystem::Mile;
    _currentUnits = std::string("<color=") + UNITS_COLOUR + ">" +
                    mv_Localization::GetLocalizedText(_miles ? "units_mi" : "units_km") +
                    "</color>";
    // Falls back to the scene's player car when no spawn event has reached this window, for
    // example because it woke after the spawn.
    Tovr::CarController* car = _myCar ? _myCar.Get() : Race::RaceScene::PlayerCar();
    auto* behaviour = car ? dynamic_cast<Behaviour::MyBehaviour*>(car->CarBehaviour()) : nullptr;
    // Without a car or this kind of behaviour the three labels keep their previous text.
    if (!behaviour) return;
    auto& statistics = behaviour->SessionStatistics();
    if (_drive) _drive->SetText(ValueToUnitsText(statistics.DriveProgress()));
    if (_drift) _drift->SetText(ValueToUnitsText(statistics.DriftProgress()));
    if (_jump) _jump->SetText(ValueToUnitsText(statistics.JumpProgress()));
}

// Garage and the two race buttons exclude each other, so during a race the way out is to leave it
// first.
void PauseWindow::ShowRaceButtons(bool racing) {
    if (_garageButton) _garageButton->SetActive(!racing);
    if (_leaveRaceButton) _leaveRaceButton->SetActive(racing);
    if (_restartRaceButton) _restartRaceButton->SetActive(racing);
}

void PauseWindow::Quit() {
    // Captures nothing, so it can still run after this window is gone, when the ad viewer calls it
    // late.
    auto leave = [] {
        Tovr::GameController::ExitGame();
        BattleData::Leave();
    };
    // CountMatch is called on every quit, and its result decides whether an ad is offered. Without
    // an offer the drive is left at once; otherwise leaving is handed to the viewer as a callback.
    if (!services::AdSettings().OffersOnQuit(services::PlayerStat::CountMatch())) {
        leave();
        return;
    }
    services::AdvertisingViewer::Instance().ShowSkipping(services::AdsCallPlace::AfterBattle,
                                                         nullptr, nullptr, leave);
}

void PauseWindow::OpenOptions() {
    OptionsWindow::Show();
}

void PauseWindow::OnAddSoftClick() {
    CheckPoints::Payout::AddPauseMenuForAd(CurrencyType::Soft);
}

void PauseWindow::OnAddHardClick() {
    CheckPoints::Payout::AddPauseMenuForAd(CurrencyType::Hard);
}

// The link is read at the click, so it follows the configuration as it is then.
void PauseWindow::OnHalvornClick() {
    engine::OpenLink(services::ConfigWeb::Data().HalvornShopLink);
}

void PauseWindow::OnCindrelClick() {
    engine::OpenLink(services::ConfigWeb::Data().CindrelShopLink);
}

void PauseWindow::OnRaceRestart() {
    // Closing comes first because OnHide lifts the pause; the race then restarts in a running
    // game.
    Hide();
    Race::RaceController::Restart();
}

void PauseWindow::OnRaceLeave() {
    Hide();
    Race::RaceController::Leave();
}
