#pragma once
// The driving scene's on-screen controls: hold buttons for steering,
// throttle, brake and hand brake; toggles for lights, wheel stiffness, ABS,
// ESP and radio; the boost and reset buttons, turn signals, repair and camera
// view; and the countdown before an in-game advertisement. It holds a set for
// phones and one for the desktop and shows the one that fits the build.

#include <string>

#include "control/hud/ButtonWithRecharge.h"
#include "control/hud/MultipleClickButton.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/patterns/Singleton.h"
#include "framework/ui/MultipleStateButton.h"
#include "framework/ui/SmallControls.h"

namespace Tovr {

class MobileUI : public Singleton<MobileUI> {
public:
    using StateButton = Skarvel::GUI::MultipleStateButton;

    engine::Handle<engine::Object> _switchablePanelMobile, _switchablePanelPc;
    engine::Handle<StateButton> _switchWheelsStiffnessMobile, _enableABSMobile, _enableESPMobile,
        _enableRadioMobile, _lightsButtonMobile;
    engine::Handle<ButtonWithRecharge> _enableBoostMobile;
    engine::Handle<StateButton> _switchWheelsStiffnessPC, _enableABSPC, _enableESPPC,
        _enableRadioPC, _lightsButtonPC;
    engine::Handle<ButtonWithRecharge> _enableBoostPC;
    engine::Handle<MultipleClickButton> _reset;
    engine::Handle<engine::ui::Text> _adAlert;
    engine::Handle<CustomButton> LeftButton, RightButton, AccelerometerButton, BrakeButton,
        HandBrakeButton;
    engine::Handle<engine::ui::Button> LeftTurnButton, RightTurnButton, AlarmButton, RepairButton,
        ChangeViewButton, RestartSceneButton, SelectNextCarButton;
    /// The race panel; hidden at the start and shown by the race.
    engine::Handle<engine::Object> raceGUI;
    engine::Handle<engine::Object> mobileButtons, pcButtons;

    void Fields(engine::FieldList& field) override;

    // The set of the build: the phone's or the desktop's.
    StateButton* LightsButton() const;
    StateButton* SwitchWheelsStiffness() const;
    StateButton* EnableABS() const;
    StateButton* EnableESP() const;
    StateButton* EnableRadio() const;
    ButtonWithRecharge* EnableBoost() const;
    MultipleClickButton* Reset() const { return _reset.Get(); }

    static bool LeftButtonPressed();
    static bool RightButtonPressed();
    static bool AccelerometerButtonPressed();
    static bool BrakeButtonPressed();
    static bool HandBrakeButtonPressed();

    void SetSwitchablePanelActive(bool isActive);
    void OnAdAlert(int time);
    void OnEffectsQualityChange(int level);
    void OnLanguageChange();

    const std::string& AlertCaption() const { return _alertLocalization; }

protected:
    void Start() override;

private:
    static bool Pressed(const engine::Handle<CustomButton> MobileUI::*button);
    void MirrorForLeftHand();

    engine::Handle<engine::Object> _adAlertParent;
    std::string _alertLocalization;
};

}  // namespace Tovr
