#pragma once
// The options window: the nine player settings (steering sensitivity,
// on-screen button size, units, sound and music volume, effects quality,
// frame-rate lock, resolution, left-hand controls) and the language picker,
// on four pages. It reads the settings when it is made and writes back what
// changed when it is hidden, or when its scene goes with it shown.

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageSettings.h"
#include "framework/windows/BaseWindow.h"
#include "garage/options/OptionSwitchers.h"

class OptionsWindow : public BaseWindow {
public:
    engine::Handle<engine::ui::Text> _versionLabel;
    engine::Handle<engine::ui::Slider> _sensitivitySlider, _buttonSizeSlider,
        _backgroundVolumeSlider, _volumeSlider;
    engine::Handle<OptionStringSwitcher> _unitsToggle, _effectsQualityToggle,
        _screenResolutionToggle;
    engine::Handle<OptionToggle> _fpsLimitationToggle, _leftHandToggle;
    engine::Handle<UI::Options::LanguageSettings> _languageSettings;
    engine::Handle<engine::ui::Button> _closeButton;

    void Fields(engine::FieldList& field) override;

    static void Show();
    void SetupSettings();
    void ApplyValues();
    void OnHide() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
