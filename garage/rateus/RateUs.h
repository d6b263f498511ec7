#pragma once
// The rate-us prompt of a drive: after enough completed checkpoints (currency
// ones do not count) it asks the player to rate the game for hard currency.
// Accepting opens the store page; coming back to the game credits the gift
// once, and the prompt never comes again.

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"

class RateUsObserver {
public:
    static constexpr const char* WAS_RATED_KEY = "WR";
    static constexpr int POINTS_COMPLETE_FOR_RATE_COUNT = 2;

    static bool IsNeedToRate();
    static void SetWasRated();
    /// One completed checkpoint of a drive; the third and every later one
    /// that is not a currency checkpoint shows the window until the game is rated.
    static void TryShowWindow(bool isCurrencyCheckPoint);
};

class RateWindow : public BaseWindow {
public:
    engine::Handle<engine::ui::Text> _contentTitle;
    engine::Handle<engine::ui::Button> _yesButton, _closeButton;

    void Fields(engine::FieldList& field) override;

    static void ShowWindow();
    void OnYesClicked();
    void OnLanguageChange(const mv_Localization::TextMap& texts) override;

private:
    void Awake() override;
    void OnResume();

    bool _isWaitForRate = false;
};
