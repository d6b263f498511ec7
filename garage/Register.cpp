/*
 * Makes the garage known to the rest of the program in one call. The first part ties each C++ type
 * to the string it is registered under; the second connects the garage to the ad settings, the
 * news window, the spawn of the player's car and the scripts. The strings are separate from the
 * C++ names, so renaming a class does not change its registered name, and changing a string
 * affects whatever refers to the type by it.
 */
#include "garage/Register.h"

#include "driving/scene/GameController.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "garage/DriveHooks.h"
#include "garage/bank/BankWindow.h"
#include "garage/bank/CurrencyPanel.h"
#include "garage/customize/CarCustomizeHandler.h"
#include "garage/customize/ColorPicker.h"
#include "garage/customize/CustomizeWindow.h"
#include "garage/menu/MainMenu.h"
#include "garage/menu/MainMenuModel.h"
#include "garage/menu/MenuRotator.h"
#include "garage/menu/MenuStarter.h"
#include "garage/menu/ShowroomEnvironment.h"
#include "garage/menu/UICarParams.h"
#include "garage/news/NewsWindow.h"
#include "garage/options/OptionSwitchers.h"
#include "garage/options/OptionsWindow.h"
#include "garage/options/TabsScrolling.h"
#include "garage/rateus/RateUs.h"
#include "garage/rewards/RewardIcons.h"
#include "garage/rewards/RewardWindow.h"
#include "garage/script/GarageScriptHooks.h"
#include "garage/tasks/DailyTasksData.h"
#include "garage/tasks/DailyTasksWindow.h"
#include "garage/upgrade/StatScales.h"
#include "garage/upgrade/UpgradePanel.h"
#include "garage/upgrade/UpgradeWindow.h"
#include "garage/wallet/AdRewardSettings.h"
#include "vehicle/car/CarController.h"

void RegisterGarageTypes() {
    using engine::TypeRegistry;
    // This one is registered as an asset, not a component: it is data to be loaded rather than a
    // part attached to an object.
    TypeRegistry::RegisterAsset<DailyTasks::DailyTasksData>("DailyTasksData");
    // Windows go by their class names, which the window manager and scripts read.
    TypeRegistry::RegisterComponent<MainMenu>("MainMenu");
    TypeRegistry::RegisterComponent<CustomizeWindow>("CustomizeWindow");
    TypeRegistry::RegisterComponent<UpgradeWindow>("UpgradeWindow");
    TypeRegistry::RegisterComponent<BankWindow>("BankWindow");
    TypeRegistry::RegisterComponent<OptionsWindow>("OptionsWindow");
    // Namespaces are left out of window names: Reward::RewardWindow is plain "RewardWindow", and
    // the same goes for the daily tasks and news windows below.
    TypeRegistry::RegisterComponent<Reward::RewardWindow>("RewardWindow");
    TypeRegistry::RegisterComponent<DailyTasks::DailyTasksWindow>("DailyTasksWindow");
    TypeRegistry::RegisterComponent<RateWindow>("RateWindow");
    TypeRegistry::RegisterComponent<UI::News::NewsWindow>("NewsWindow");
    // Their parts and the stage.
    TypeRegistry::RegisterComponent<MainMenuModel>("Garage.MainMenuModel");
    TypeRegistry::RegisterComponent<MenuRotator>("Garage.MenuRotator");
    TypeRegistry::RegisterComponent<MenuStarter>("Garage.MenuStarter");
    TypeRegistry::RegisterComponent<ShowroomEnvironment>("Garage.ShowroomEnvironment");
    TypeRegistry::RegisterComponent<UICarParams>("Garage.UICarParams");
    TypeRegistry::RegisterComponent<UICurrencyButton>("Garage.UICurrencyButton");
    // Unlike its neighbours, this name has no "Garage." prefix. The component is also used outside
    // the menu: garage::OnDriveStart looks for it on the player's car by type and adds one if the
    // car has none.
    TypeRegistry::RegisterComponent<CarCustomizeHandler>("CarCustomizeHandler");
    TypeRegistry::RegisterComponent<ColorPicker>("Garage.ColorPicker");
    TypeRegistry::RegisterComponent<TabCustomize>("Garage.TabCustomize");
    TypeRegistry::RegisterComponent<TabColorCustomize>("Garage.TabColorCustomize");
    TypeRegistry::RegisterComponent<TabsControllerCustomize>("Garage.TabsControllerCustomize");
    TypeRegistry::RegisterComponent<TabsColorController>("Garage.TabsColorController");
    TypeRegistry::RegisterComponent<StatScales>("Garage.StatScales");
    TypeRegistry::RegisterComponent<UpgradePanel>("Garage.UpgradePanel");
    // BankAdvertItemUI and InGameAdvertUI are separate offers: the first takes its amount from the
    // bank rewards, the second from the reward of the place it is set to.
    TypeRegistry::RegisterComponent<BankAdvertItemUI>("Garage.BankAdvertItemUI");
    TypeRegistry::RegisterComponent<CurrencyPanel>("Garage.CurrencyPanel");
    TypeRegistry::RegisterComponent<InGameAdvertUI>("Garage.InGameAdvertUI");
    TypeRegistry::RegisterComponent<OptionStringSwitcher>("Garage.OptionStringSwitcher");
    TypeRegistry::RegisterComponent<OptionToggle>("Garage.OptionToggle");
    TypeRegistry::RegisterComponent<TabOptions>("Garage.TabOptions");
    TypeRegistry::RegisterComponent<TabsControllerOptions>("Garage.TabsControllerOptions");
    TypeRegistry::RegisterComponent<TabsScrolling>("Garage.TabsScrolling");
    // The prefix is "Garage." whatever the C++ namespace, so Reward::RewardItemUI becomes
    // "Garage.RewardItemUI" with no "Reward" part.
    TypeRegistry::RegisterComponent<Reward::RewardItemUI>("Garage.RewardItemUI");
    TypeRegistry::RegisterComponent<Reward::DailyReward>("Garage.DailyReward");
    TypeRegistry::RegisterComponent<Reward::ImageLoader>("Garage.ImageLoader");
    TypeRegistry::RegisterComponent<DailyTasks::DailyTaskItemUI>("Garage.DailyTaskItemUI");
    // The cash sign of price labels.
    engine::ui::Sprite::Register("currency_cash", engine::ui::Sprite::Icon("coin"));
    // The ad offers read services::AdSettings once, in their Start, so a label already filled does
    // not follow settings put in place later. Doing this during registration comes ahead of them.
    garage::UseGameDataAdSettings();
    UI::News::NewsWindow::Install();
    // No owner is passed here, unlike the subscriptions that components make with *this, so this
    // one is not tied to an object's life and serves one drive after another. What OnDriveStart
    // subscribes in turn is tied to the car or the checkpoints of that drive.
    Tovr::GameController::onMyCarSpawn.Subscribe(garage::OnDriveStart);
    garage::AddGarageScriptHooks();
}
