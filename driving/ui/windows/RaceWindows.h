#pragma once
// The windows a race opens itself. The finish banner shows for a second
// after a win. The question after a lost race retries on yes and ends the
// race as lost on no, on its close button and on the back key, so a lost
// race never hangs. The continue question shows a soft-currency amount and
// pays it whenever it is hidden.

#include <functional>

#include "framework/windows/BaseWindow.h"
#include "framework/windows/ConfirmWindow.h"

class FinishWindow : public BaseWindow {
public:
    static void Show();
    static void HideShown();
    static bool IsShown();
};

class RestartQuestionWindow : public ConfirmWindow {
public:
    /// Asks; exactly one of the two handlers runs. Without a window to ask,
    /// the answer is no.
    static void ShowWindow(std::function<void()> onYes, std::function<void()> onNo);
    static bool IsShown();

protected:
    void Awake() override;
};

class ContinueRaceWindow : public ConfirmWindow {
public:
    struct ContinueRaceWindowShowSettings {
        std::function<void()> onYesCallback, onNoCallback;
        int rewardCount = 0;
        ContinueRaceWindowShowSettings(std::function<void()> onYes, std::function<void()> onNo,
                                       int reward)
            : onYesCallback(std::move(onYes)), onNoCallback(std::move(onNo)), rewardCount(reward) {}
    };

    engine::Handle<engine::ui::Text> _rewardLabel;

    void Fields(engine::FieldList& field) override;
    static void ShowWindow(std::function<void()> onYes, std::function<void()> onNo,
                           int rewardCount);
    void OnShow(const std::any& windowData) override;
    void OnHide() override;

protected:
    void Awake() override;

private:
    int _rewardCount = 0;
};
