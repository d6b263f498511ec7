/*
 * Asks a yes/no question and runs the matching callback. The static ShowWindow() packs texts and
 * callbacks into one settings value, which travels through WindowManager as std::any and is
 * unpacked in OnShow(). Each answer runs its callback first and then hides the window; the close
 * button takes the same path as no.
 */
#include "framework/windows/ConfirmWindow.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/utilities/Device.h"
#include "framework/windows/WindowManager.h"

void ConfirmWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_header", _header);
    field("_description", _description);
    field("_yesButtonText", _yesButtonText);
    field("_yesButton", _yesButton);
    field("_noButton", _noButton);
    field("_closeButton", _closeButton);
}

void ConfirmWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    if (_yesButton) _yesButton->onClick.Subscribe(*this, [this] { OnButtonYesClick(); });
    if (_noButton) _noButton->onClick.Subscribe(*this, [this] { OnButtonNoClick(); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { OnButtonNoClick(); });
}

ConfirmWindow* ConfirmWindow::ShowWindow(std::function<void()> onYes, std::function<void()> onNo,
                                         std::string header, std::string yesButtonText,
                                         std::string description) {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) {
        engine::LogError("[ConfirmWindow::ShowWindow] No window manager in this scene");
        return nullptr;
    }
    // Null also comes back when the manager refuses, for instance because this window is already
    // shown; the new callbacks are then dropped without being called.
    return manager->ShowWindow<ConfirmWindow>(WindowShowSettings(
        ConfirmWindowShowSettings(std::move(onYes), std::move(onNo), std::move(header),
                                  std::move(yesButtonText), std::move(description))));
}

// Only fills in the texts; unlike the static overload it does not put the window on screen.
void ConfirmWindow::ShowWindow() {
    if (_header) _header->SetText(mv_Localization::GetLocalizedText(CLOSE_GAME_HEADER_KEY));
    if (_description)
        _description->SetText(mv_Localization::GetLocalizedText(CLOSE_GAME_DESCRIPTION_KEY));
}

void ConfirmWindow::OnShow(const std::any& windowData) {
    BaseWindow::OnShow(windowData);
    // The pointer form of any_cast gives null for a missing or different type rather than
    // throwing.
    const auto* settings = std::any_cast<ConfirmWindowShowSettings>(&windowData);
    if (!settings) {
        engine::LogError("[ConfirmWindow::OnShow] Shown without its question");
        // Cleared so that the answers to a previous question cannot run for this one.
        onYesClick = onNoClick = nullptr;
        return;
    }
    if (!settings->headerText.empty() && _header) _header->SetText(settings->headerText);
    if (!settings->descriptionText.empty() && _description)
        _description->SetText(settings->descriptionText);
    if (!settings->yesButtonText.empty() && _yesButtonText)
        _yesButtonText->SetText(settings->yesButtonText);
    onYesClick = settings->onYesCallback;
    onNoClick = settings->onNoCallback;
}

void ConfirmWindow::OnButtonYesClick() {
    // Calls a copy, so the callback may replace onYesClick without destroying the function that is
    // running.
    if (auto yes = onYesClick) yes();
    Hide();
}

void ConfirmWindow::OnButtonNoClick() {
    if (auto no = onNoClick) no();
    Hide();
}

void ConfirmWindow::Update() {
    engine::Input* input = Device::Input();
    // isShown goes false once the manager hides the window, so later frames with the key still
    // down do not answer again.
    if (isShown && input && input->GetKey(engine::Key::Return)) OnButtonYesClick();
}
