#pragma once
// The main menu window: pages through the catalogue with two arrows, buys
// the shown car, starts a free drive in the current car, pays currency for a
// watched ad, and opens the options, upgrades, paint, daily tasks and daily
// rewards. One car is not sold: rating the game gives it. The back key asks
// whether to quit.

#include <climits>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "garage/menu/UICarParams.h"

class MainMenu : public BaseWindow {
public:
    static constexpr const char* CLOSE_GAME_HEADER_KEY = "exitGame_header";
    static constexpr const char* CLOSE_GAME_DESCRIPTION_KEY = "exitGame_description";
    static constexpr const char* kLoadingScene = "LevelLoader";

    engine::Handle<UICarParams> _carParams;
    engine::Handle<engine::Object> _driveButton, _disabledDriveButton;
    engine::Handle<engine::ui::Button> _playButton, _leftArrow, _rightArrow, _buyButton,
        _rateUsButton, _optionsButton, _upgradeButton, _customizeButton, _dailyTasksButton,
        _rewardButton;

    void Fields(engine::FieldList& field) override;

    void OnVisible() override;
    /// The shown car's name in the new language.
    void OnLanguageChange(const mv_Localization::TextMap& texts) override;
    /// Refreshes the menu for the shown car; paging onto an owned car makes it current.
    void SelectCar(int carId);
    void OnRightArrowClicked() { Page(+1); }
    void OnLeftArrowClicked() { Page(-1); }
    void OnBuyClicked();
    void OnPlayClicked();
    void OnRateUsClick();
    /// The back key: asks whether to quit instead of hiding.
    void Hide() override;

    int ShownCarId() const { return _currentCarId; }

private:
    void Awake() override;
    void Page(int step);
    bool IsCanSelect(int index) const;
    void OnResume();

    int _currentCarId = INT_MIN;
    int _currentCarIndex = 0;
    bool _isWaitForRate = false;
};
