/*
 * Registers the state readers and the two commands through which scripts look at the garage and
 * drive it. A reader builds its JSON when it is asked, from the live wallet, garage, calendar,
 * tasks and settings, so nothing is cached here. A command returns an error text, or nothing when
 * it succeeded. Restart is the delicate one: the store is replaced first, the state read from the
 * old store is forgotten next, and the menu scene is loaded last, so that the new menu reads the
 * reopened store.
 */
#include "garage/script/GarageScriptHooks.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "driving/scene/GameController.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptHooks.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/System.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "framework/utilities/Device.h"
#include "garage/Garage.h"
#include "garage/customize/CarCustomizeHandler.h"
#include "garage/menu/MainMenuModel.h"
#include "garage/rewards/RewardManager.h"
#include "garage/tasks/DailyTasksHandler.h"
#include "garage/wallet/BankAccount.h"
#include "vehicle/car/CarController.h"
#include "vehicle/settings/B.h"
#include "vehicle/upgrade/UpgradeController.h"

namespace garage {
namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr int kRestartFrames = 30;  // frames a restart may take to open the menu

// "RRGGBBAA": without the '#', which starts a comment in scripts.
std::string Hex(engine::Color color) {
    return color.ToHex().substr(1);
}

// "+N" followed by d, h or m.
std::optional<std::chrono::seconds> Shift(const std::string& word) {
    // The shortest shift has three characters, a plus, one digit and the unit, as in "+1d"; "+5"
    // is refused.
    if (word.size() < 3 || word[0] != '+') return std::nullopt;
    int count = 0;
    auto last = word.data() + word.size() - 1;
    auto [end, error] = std::from_chars(word.data() + 1, last, count);
    // The number must run right up to the unit: "+1x2h" stops at the x and is refused, as is a
    // count too large for an int.
    if (error != std::errc() || end != last) return std::nullopt;
    switch (*last) {
        case 'd':
            return std::chrono::hours(24 * count);
        case 'h':
            return std::chrono::hours(count);
        case 'm':
            return std::chrono::minutes(count);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> SetClock(const std::vector<std::string>& words) {
    if (words.size() != 1) return "clock takes one ISO time or +N[d|h|m]";
    // The relative form is tried first; a word that is not one, such as "+3x", goes on to the ISO
    // reader and gets its error text from there.
    if (auto shift = Shift(words[0])) {
        // The shift counts from the clock's present reading, so shifts add up: "+12h" given twice
        // moves the clock by a day.
        engine::Clock::StartAt(engine::Clock::Now() + *shift);
        return std::nullopt;
    }
    auto time = engine::Clock::ParseIso(words[0]);
    if (!time) return "clock: '" + words[0] + "' is not a time";
    engine::Clock::StartAt(*time);
    return std::nullopt;
}

std::optional<std::string> Restart(const std::vector<std::string>& words) {
    if (!words.empty()) return "restart takes no words";
    engine::Prefs* open = engine::PlayerPrefs::Store();
    if (!open) return "restart: no store file is open";
    // The auto variable holds its own copy of what File returns, since the next line takes the old
    // store out of use.
    auto file = open->File();
    // The old store is uninstalled before a second one is opened on the same file.
    engine::PlayerPrefs::Install(nullptr);
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(file));
    // This has to stand between the two steps around it: earlier, something could load again from
    // the old store; later, the new menu could still meet the old state.
    ForgetLoadedState();
    if (!engine::SceneManager::LoadScene(kMainMenuScene)) return "restart: no main menu scene";
    // Like a new start, the command ends with the new menu up: the load only
    // happens in a later frame, and until then the old menu's buttons still
    // answer the state but not a tap.
    if (!engine::Runtime::Exists()) return std::nullopt;
    bool loaded = false;
    // Once set, the flag stays set, even if another scene loads afterwards; scenes other than the
    // menu do not count.
    auto connection = engine::SceneManager::sceneLoaded().Subscribe(
        [&loaded](const std::string& scene) { loaded = loaded || scene == kMainMenuScene; });
    // The wait ends with the first frame that reports the menu. If that is the second frame, two
    // run here and one more below, three in all.
    for (int frame = 0; frame < kRestartFrames && !loaded; ++frame)
        engine::Runtime::Get().RunFrame();
    // The handler refers to the local flag, so it must be gone before the function returns,
    // whether the menu loaded or not.
    engine::SceneManager::sceneLoaded().Unsubscribe(connection);
    if (!loaded) return "restart: the main menu did not load";
    engine::Runtime::Get().RunFrame();  // its objects start
    return std::nullopt;
}

}  // namespace

// The task handler goes first and so stops listening for credits before the wallet is dropped.
void ForgetLoadedState() {
    DailyTasks::DailyTasksHandler::Forget();
    Reward::RewardManager::Forget();
    BankAccount::Forget();
    Garage::Forget();
}

void AddGarageScriptHooks() {
    engine::ScriptHooks::AddState("wallet", []() -> nlohmann::json {
        return {{"soft", BankAccount::GetBalance(CurrencyType::Soft)},
                {"hard", BankAccount::GetBalance(CurrencyType::Hard)}};
    });
    engine::ScriptHooks::AddState("garage", []() -> nlohmann::json {
        nlohmann::json owned = nlohmann::json::array();
        for (const auto& car : Garage::Cars())
            owned.push_back(car.id);
        // Paint, camber and clearance all come from the current car's settings; the key "camber"
        // carries the field wheelsRotation.
        const auto& paint = Garage::GetCurrentCustomizeSettings();
        nlohmann::json state = {{"current", Garage::CurrentCarId()},
                                {"owned", owned},
                                {"paint", Hex(paint.mainColor)},
                                {"camber", paint.wheelsRotation},
                                {"clearance", paint.clearance}};
        using Upgrade::UpgradeController, Upgrade::UpgradeType;
        int id = Garage::CurrentCarId();
        state["levels"] = {
            {"engine", UpgradeController::GetLevel(UpgradeType::Engine, id)},
            {"transmission", UpgradeController::GetLevel(UpgradeType::Transmission, id)},
            {"suspension", UpgradeController::GetLevel(UpgradeType::Suspension, id)},
            {"tires", UpgradeController::GetLevel(UpgradeType::Tires, id)}};
        // The body colour that the player's car in a drive shows.
        if (auto* game = Tovr::GameController::Instance(); game && game->PlayerCar1())
            if (auto* car = game->PlayerCar1()->GetObject().GetComponent<CarCustomizeHandler>())
                state["drivenPaint"] = Hex(car->ShownColor(CarDataNew::CarPart::Body));
        // The body colour that the car on the menu's stage shows, previews included.
        if (auto* stage = MainMenuModel::Instance(); stage && stage->Model())
            state["stagePaint"] = Hex(stage->Model()->ShownColor(CarDataNew::CarPart::Body));
        // The keys drivenPaint and stagePaint are left out when there is no such car, so a script
        // has to allow for their absence.
        return state;
    });
    // The gift calendar and the daily tasks as the menu would show them now.
    engine::ScriptHooks::AddState("daily", []() -> nlohmann::json {
        auto& calendar = Reward::RewardManager::Instance();
        // Tasks() just reads the list, while GetCurrentTasks() could draw new tasks and write the
        // store in the middle of a query. The type is given as the enum's number, for example 3
        // for EndMatch.
        nlohmann::json tasks = nlohmann::json::array();
        for (const auto& task : DailyTasks::DailyTasksHandler::Instance().Tasks())
            tasks.push_back({{"type", int(task.type)},
                             {"progress", task.Progress},
                             {"target", task.maxProgress},
                             {"finished", task.IsFinished}});
        // The calendar counts days from 0 and scripts see them from 1, so index 0 is reported as
        // giftDay 1.
        return {{"giftDue", calendar.IsDailyRewardAvailable()},
                {"giftDay", calendar.AvailableRewardDayIndex() + 1},
                {"tasks", tasks}};
    });
    // What the settings have done to the game: the mixer's volumes in decibels,
    // the frame rate aimed at, the quality level and the speed units.
    engine::ScriptHooks::AddState("applied", []() -> nlohmann::json {
        nlohmann::json state = {
            {"frameRate", Device::TargetFrameRate()},
            {"quality",
             int(OptionSettings::Quality::QualityEffectsController::CurrentQualityLevel())},
            {"engineQuality", Device::QualityLevel()},
            {"miles",
             Tovr::B::GameSettings().EnumMeasurementSystem == Tovr::MeasurementSystem::Mile}};
        // Without an audio system, or without a mixer group of that name, the volume's key is left
        // out.
        if (auto* audio = engine::AudioSceneSystem::Get()) {
            if (auto* group = audio->Audio().Group("Sounds")) state["soundsDb"] = group->VolumeDb();
            if (auto* group = audio->Audio().Group("Music")) state["musicDb"] = group->VolumeDb();
        }
        return state;
    });
    engine::ScriptHooks::AddState("links", [] { return nlohmann::json(engine::OpenedLinks()); });
    engine::ScriptHooks::AddCommand("clock", SetClock);
    engine::ScriptHooks::AddCommand("restart", Restart);
}

}  // namespace garage
