/*
 * Opens the race windows through the window manager and passes each answer on as a callback. The
 * static functions cope with a missing manager: showing does nothing, or answers no for the
 * restart question, and the IsShown queries return false. ContinueRaceWindow takes its handlers
 * and reward in OnShow and pays in OnHide.
 */
#include "driving/ui/windows/RaceWindows.h"

#include "driving/checkpoints/Payout.h"
#include "engine/core/Log.h"
#include "framework/windows/WindowManager.h"

namespace {

template <class T>
T* Window() {
    WindowManager* manager = WindowManager::Instance();
    return manager ? manager->GetWindowByType<T>() : nullptr;
}

}  // namespace

void FinishWindow::Show() {
    if (auto* manager = WindowManager::Instance()) manager->ShowWindow<FinishWindow>();
}

void FinishWindow::HideShown() {
    if (auto* manager = WindowManager::Instance()) manager->HideWindow(typeid(FinishWindow));
}

bool FinishWindow::IsShown() {
    auto* window = Window<FinishWindow>();
    return window && window->isShown;
}

void RestartQuestionWindow::Awake() {
    // The base runs first, so the flag set below has the last word.
    ConfirmWindow::Awake();
    IsPopUp = false;
}

void RestartQuestionWindow::ShowWindow(std::function<void()> onYes, std::function<void()> onNo) {
    WindowManager* manager = WindowManager::Instance();
    BaseWindow* shown = nullptr;
    // onYes is moved but onNo is copied, because it is still needed below if no window comes up.
    if (manager)
        shown = manager->ShowWindow<RestartQuestionWindow>(
            WindowShowSettings(ConfirmWindowShowSettings(std::move(onYes), onNo, "", "", "")));
    if (!shown) {
        engine::LogError("[RestartQuestionWindow::ShowWindow] No window to ask; the race is lost");
        if (onNo) onNo();
    }
}

bool RestartQuestionWindow::IsShown() {
    auto* window = Window<RestartQuestionWindow>();
    return window && window->isShown;
}

void ContinueRaceWindow::Fields(engine::FieldList& field) {
    ConfirmWindow::Fields(field);
    field("_rewardLabel", _rewardLabel);
}

void ContinueRaceWindow::Awake() {
    ConfirmWindow::Awake();
    IsPopUp = false;
}

void ContinueRaceWindow::ShowWindow(std::function<void()> onYes, std::function<void()> onNo,
                                    int rewardCount) {
    if (auto* manager = WindowManager::Instance())
        manager->ShowWindow<ContinueRaceWindow>(WindowShowSettings(
            ContinueRaceWindowShowSettings(std::move(onYes), std::move(onNo), rewardCount)));
}

void ContinueRaceWindow::OnShow(const std::any& windowData) {
    // Skips ConfirmWindow's OnShow, as this window has its own settings type, and fills in the
    // handlers itself. Data of another type leaves the reward at 0 and both handlers empty.
    BaseWindow::OnShow(windowData);
    const auto* settings = std::any_cast<ContinueRaceWindowShowSettings>(&windowData);
    _rewardCount = settings ? settings->rewardCount : 0;
    onYesClick = settings ? settings->onYesCallback : nullptr;
    onNoClick = settings ? settings->onNoCallback : nullptr;
    if (_rewardLabel) _rewardLabel->SetText(std::to_string(_rewardCount));
}

void ContinueRaceWindow::OnHide() {
    ConfirmWindow::OnHide();
    const int reward = _rewardCount;
    // Zeroed before paying, so a second hide pays nothing: a reward of 500 is added once.
    _rewardCount = 0;
    if (reward > 0) CheckPoints::Payout::Add(CurrencyType::Soft, reward);
}
