/*
 * Moves the player settings between SettingsController and the window's controls. Awake wires the
 * close button and the two volume sliders, Start fills the controls from the stored settings, and
 * ApplyValues writes them back on hiding or on destruction while shown. Apart from the volumes, a
 * changed control has no effect on its setting until that write. Each control handle is checked
 * before use, so a layout may leave some out.
 */
#include "garage/options/OptionsWindow.h"

#include "framework/settings/SettingsController.h"
#include "framework/windows/WindowManager.h"
#include "services/config/GameSettings.h"

using Controller = SettingsController;

void OptionsWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_versionLabel", _versionLabel);
    field("_sensitivitySlider", _sensitivitySlider);
    field("_buttonSizeSlider", _buttonSizeSlider);
    field("_backgroundVolumeSlider", _backgroundVolumeSlider);
    field("_volumeSlider", _volumeSlider);
    field("_unitsToggle", _unitsToggle);
    field("_effectsQualityToggle", _effectsQualityToggle);
    field("_screenResolutionToggle", _screenResolutionToggle);
    field("_fpsLimitationToggle", _fpsLimitationToggle);
    field("_leftHandToggle", _leftHandToggle);
    field("_languageSettings", _languageSettings);
    field("_closeButton", _closeButton);
}

void OptionsWindow::Show() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<OptionsWindow>();
}

void OptionsWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
    // The volumes are heard at once, while the slider moves.
    if (_backgroundVolumeSlider)
        _backgroundVolumeSlider->onValueChanged.Subscribe(
            *this, [](float v) { Controller::MusicVolume().SetValue(v); });
    if (_volumeSlider)
        _volumeSlider->onValueChanged.Subscribe(
            *this, [](float v) { Controller::SoundsVolume().SetValue(v); });
}

// The controls are filled here and not in Show, so a later showing displays what the controls last
// held.
void OptionsWindow::Start() {
    BaseWindow::Start();
    if (_versionLabel)
        _versionLabel->SetText(
            services::GameSettings::Instance()->ActiveStoreSettings().FullGameVersion());
    if (_languageSettings) _languageSettings->Init();
    SetupSettings();
}

void OptionsWindow::SetupSettings() {
    // The sliders are set without notification, so that loading a volume does not run the
    // subscriptions from Awake and write the setting again.
    if (_sensitivitySlider)
        _sensitivitySlider->SetValueWithoutNotify(Controller::Sensitivity().Value());
    if (_buttonSizeSlider)
        _buttonSizeSlider->SetValueWithoutNotify(Controller::ButtonSize().Value());
    if (_backgroundVolumeSlider)
        _backgroundVolumeSlider->SetValueWithoutNotify(Controller::MusicVolume().Value());
    if (_volumeSlider) _volumeSlider->SetValueWithoutNotify(Controller::SoundsVolume().Value());
    // StartItems returns a reference, but auto makes a copy, so the cut below leaves the authored
    // list whole.
    if (_effectsQualityToggle) {
        // A device offers the levels up to its start level.
        auto items = _effectsQualityToggle->StartItems();
        // Levels count from 0, hence the added one: a start level of 1 offers two items. The cut
        // keeps the front of the list, so the items must be authored from the lowest level up.
        size_t offered = size_t(Controller::SettingQuality().StartValue() + 1);
        if (items.size() > offered) items.resize(offered);
        _effectsQualityToggle->Init(Controller::SettingQuality().Value(), items);
    }
    // The authored items are used here, so their ids must equal the values that the setting
    // stores; the choice is matched by id and not by position.
    if (_unitsToggle) _unitsToggle->Init(Controller::Units().Value());
    if (_fpsLimitationToggle) _fpsLimitationToggle->Init(Controller::LockFPS().Value());
    if (_screenResolutionToggle)
        _screenResolutionToggle->Init(Controller::ScreenResolution().Value());
    if (_leftHandToggle) _leftHandToggle->Init(Controller::LeftHandControl().Value());
}

// Each setting stores and applies itself only when its value changed.
void OptionsWindow::ApplyValues() {
    if (_sensitivitySlider) Controller::Sensitivity().SetValue(_sensitivitySlider->value);
    if (_buttonSizeSlider) Controller::ButtonSize().SetValue(_buttonSizeSlider->value);
    // Item is null when a switcher has no choices, and the setting then keeps its value.
    if (_unitsToggle && _unitsToggle->Item())
        Controller::Units().SetValue(_unitsToggle->Item()->Id);
    if (_screenResolutionToggle && _screenResolutionToggle->Item())
        Controller::ScreenResolution().SetValue(_screenResolutionToggle->Item()->Id);
    if (_effectsQualityToggle && _effectsQualityToggle->Item())
        Controller::SettingQuality().SetValue(_effectsQualityToggle->Item()->Id);
    if (_fpsLimitationToggle) Controller::LockFPS().SetValue(_fpsLimitationToggle->GetBoolState());
    if (_leftHandToggle) Controller::LeftHandControl().SetValue(_leftHandToggle->GetBoolState());
    // The volumes were already set while their sliders moved, so these two writes normally find
    // nothing changed.
    if (_volumeSlider) Controller::SoundsVolume().SetValue(_volumeSlider->value);
    if (_backgroundVolumeSlider) Controller::MusicVolume().SetValue(_backgroundVolumeSlider->value);
}

void OptionsWindow::OnHide() {
    BaseWindow::OnHide();
    ApplyValues();
}

void OptionsWindow::OnDestroy() {
    // Covers a window destroyed while still open, which would otherwise lose the edits. One hidden
    // earlier has saved them in OnHide.
    if (isShown) ApplyValues();
    BaseWindow::OnDestroy();
}
