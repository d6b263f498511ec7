#pragma once
// The pause window of a drive: it holds the game still while shown; shows
// the drive's driven, drifted and jumped distances in the chosen unit and
// the career progress over the map's checkpoints; earns soft or hard
// currency for a rewarded ad; opens the options; quits to the main menu
// (with an interstitial every so many drives); restarts or leaves a running
// race; and opens the two cross-promotion links.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"

namespace Tovr {
class CarController;
}

class PauseWindow : public BaseWindow {
public:
    static constexpr const char* CAREER_PROGRESS = "ui.window.pause.career";
    static constexpr const char* UNITS_COLOUR = "#1DBF97";
    static constexpr float kMilesPerKilometre = 0.621371f;

    engine::Handle<engine::ui::Text> _drive, _drift, _jump;
    engine::Handle<engine::ui::Text> _checkPointProgressText;
    engine::Handle<engine::ui::Slider> _checkPointProgress;
    engine::Handle<engine::Object> _restartRaceButton, _leaveRaceButton, _garageButton;
    engine::Handle<engine::ui::Text> _softRewarded, _hardRewarded;
    engine::Handle<engine::ui::Button> _resumeButton, _quitButton, _optionsButton, _softButton,
        _hardButton, _halvornButton, _cindrelButton, _closeButton;

    void Fields(engine::FieldList& field) override;

    static void Show();
    /// Whether the scene's pause window is up; callers that may come twice
    /// (a resume, the pause key) ask first instead of being refused.
    static bool IsShown();
    void OnShow(const std::any& windowData) override;
    void OnHide() override;
    void OnLanguageChange(const mv_Localization::TextMap& newLanguage) override;

    void OpenOptions();
    void Quit();
    void OnAddSoftClick();
    void OnAddHardClick();
    void OnHalvornClick();
    void OnCindrelClick();
    void OnRaceRestart();
    void OnRaceLeave();

    /// "{0:f2} {1}": two decimals in the chosen unit, then the unit label.
    std::string ValueToUnitsText(float kilometres) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRaceButtons(bool racing);
    void UnitsAndDistances();
    void CareerText();

    engine::Handle<Tovr::CarController> _myCar;
    std::string _currentUnits;
    bool _miles = false;
    engine::Connection spawn_, prepare_, finish_, leave_, back_;
};
