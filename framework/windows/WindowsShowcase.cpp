/*
 * Drives a small demonstration scene. ShowcaseStarter sets up the language and settings and opens
 * ShowcaseWindow, whose buttons lead to the detail window, the confirm window, the message and the
 * fade. Both windows wire their controls in Awake, testing each handle so that a layout may leave
 * some out. The detail window fills its controls from SettingsController in Start, and its sliders
 * write back there, so the settings hold the values and the controls mirror them.
 */
#include "framework/windows/WindowsShowcase.h"

#include "framework/settings/SettingsController.h"
#include "framework/utilities/Device.h"
#include "framework/windows/ConfirmWindow.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowsFader.h"

namespace {
constexpr float kMessageSeconds = 3.0f;
constexpr float kFadeSeconds = 1.0f;

// The key is translated when the answer arrives, so the text follows the language in use then.
void SetAnswer(engine::Handle<engine::ui::Text> label, const char* key) {
    if (label) label->SetText(mv_Localization::GetLocalizedText(key));
}
}  // namespace

void ShowcaseWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_detailButton", _detailButton);
    field("_confirmButton", _confirmButton);
    field("_messageButton", _messageButton);
    field("_fadeButton", _fadeButton);
    field("_answer", _answer);
}

void ShowcaseWindow::Awake() {
    BaseWindow::Awake();
    if (_detailButton)
        _detailButton->onClick.Subscribe(
            *this, [] { WindowManager::Instance()->ShowWindow<ShowcaseDetailWindow>(); });
    if (_confirmButton)
        _confirmButton->onClick.Subscribe(*this, [this] {
            // The callbacks capture a copy of the label's handle, not the window, and SetAnswer
            // tests that handle before writing to it.
            ConfirmWindow::ShowWindow([answer = _answer] { SetAnswer(answer, "ui.yes"); },
                                      [answer = _answer] { SetAnswer(answer, "ui.no"); },
                                      mv_Localization::GetLocalizedText("ui.confirm.header"), "",
                                      mv_Localization::GetLocalizedText("ui.confirm.description"));
        });
    if (_messageButton)
        _messageButton->onClick.Subscribe(*this, [] {
            GlobalMessage::ShowMessage(mv_Localization::GetLocalizedText("ui.message.error"),
                                       kMessageSeconds);
        });
    if (_fadeButton)
        _fadeButton->onClick.Subscribe(*this, [] {
            // The fader tests its callbacks before calling them, so null means a plain fade with
            // nothing done at the midpoint or the end.
            if (WindowsFader* fader = WindowsFader::Instance())
                fader->Fade(kFadeSeconds, nullptr, nullptr);
        });
}

void ShowcaseWindow::Start() {
    BaseWindow::Start();
}

// BaseWindow::Hide is not called, so asking to hide this window leaves it shown under the
// question. Confirming quits; declining has no callback.
void ShowcaseWindow::Hide() {
    ConfirmWindow::ShowWindow(
        [] { Device::Quit(); }, nullptr,
        mv_Localization::GetLocalizedText(ConfirmWindow::CLOSE_GAME_HEADER_KEY),
        mv_Localization::GetLocalizedText("exitGame_yes"),
        mv_Localization::GetLocalizedText(ConfirmWindow::CLOSE_GAME_DESCRIPTION_KEY));
}

void ShowcaseDetailWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_closeButton", _closeButton);
    field("_doneButton", _doneButton);
    field("_languages", _languages);
    field("_musicSlider", _musicSlider);
    field("_soundsSlider", _soundsSlider);
    field("_units", _units);
}

void ShowcaseDetailWindow::Awake() {
    BaseWindow::Awake();
    // This class does not override Hide, so both buttons close the window through the inherited
    // one, without a question.
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
    if (_doneButton) _doneButton->onClick.Subscribe(*this, [this] { Hide(); });
    if (_musicSlider)
        _musicSlider->onValueChanged.Subscribe(
            *this, [](float v) { SettingsController::MusicVolume().SetValue(v); });
    if (_soundsSlider)
        _soundsSlider->onValueChanged.Subscribe(
            *this, [](float v) { SettingsController::SoundsVolume().SetValue(v); });
}

void ShowcaseDetailWindow::Start() {
    BaseWindow::Start();
    if (_languages) _languages->Init();
    // Awake has already subscribed to onValueChanged. Setting the value without notifying keeps
    // this first fill from being written back to the settings as if the player had moved the
    // slider.
    if (_musicSlider)
        _musicSlider->SetValueWithoutNotify(SettingsController::MusicVolume().Value());
    if (_soundsSlider)
        _soundsSlider->SetValueWithoutNotify(SettingsController::SoundsVolume().Value());
    if (_units) {
        _units->SetState(SettingsController::Units().Value());
        if (_units->Button())
            _units->Button()->onClick.Subscribe(*this, [] {
                auto& units = SettingsController::Units();
                // Flips between two values: 0 becomes 1, and anything else becomes 0.
                units.SetValue(units.Value() == 0 ? 1 : 0);
            });
    }
}

void ShowcaseStarter::Start() {
    // Language and settings come before ShowWindow, so the first window opens with both in place.
    mv_Localization::SetStartLanguage();
    SettingsController::Sensitivity();  // the registry's first use applies every setting
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<ShowcaseWindow>();
}
