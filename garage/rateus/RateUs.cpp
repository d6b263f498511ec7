/*
 * Counts completed checkpoints, shows the rating prompt and pays its gift. TryShowWindow opens the
 * window, the yes button sets a waiting flag and opens the store link, and the next resume of the
 * game pays and hides the window. The stored rated mark ends both the counting and the payment.
 */
#include "garage/rateus/RateUs.h"

#include <fmt/format.h>

#include "engine/core/Statics.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Runtime.h"
#include "framework/gamedata/mv_GameData.h"
#include "framework/windows/WindowManager.h"
#include "garage/StoreBatch.h"
#include "garage/wallet/BankAccount.h"
#include "services/config/ConfigWeb.h"

namespace {

struct RateState {
    int completed = 0;  // this run only
};
engine::Static<RateState> state;

// Used for both the prompt's text and the payment, so the promised and the paid amounts agree.
// Without game data it is 4000.
int HardForRateUs() {
    const mv_GameData* data = mv_GameData::Instance();
    return data ? data->HardForRateUs : 4000;
}

}  // namespace

bool RateUsObserver::IsNeedToRate() {
    return engine::PlayerPrefs::GetInt(WAS_RATED_KEY, 0) == 0;
}

void RateUsObserver::SetWasRated() {
    engine::PlayerPrefs::SetInt(WAS_RATED_KEY, 1);
}

void RateUsObserver::TryShowWindow(bool isCurrencyCheckPoint) {
    if (!IsNeedToRate() || isCurrencyCheckPoint) return;
    // The count before this checkpoint is compared: the first two see 0 and 1 and pass silently,
    // the third sees 2 and opens the window.
    int before = state->completed++;
    if (before >= POINTS_COMPLETE_FOR_RATE_COUNT) RateWindow::ShowWindow();
}

void RateWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_contentTitle", _contentTitle);
    field("_yesButton", _yesButton);
    field("_closeButton", _closeButton);
}

void RateWindow::ShowWindow() {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    // A scene whose windows have no rate window shows nothing.
    if (auto* window = manager->FindWindowByName("RateWindow"); window && !window->isShown)
        manager->ShowWindow<RateWindow>();
}

void RateWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    if (_yesButton) _yesButton->onClick.Subscribe(*this, [this] { OnYesClicked(); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
    if (engine::Runtime::Exists())
        engine::Runtime::Get().onPause.Subscribe(*this, [this](bool paused) {
            if (!paused) OnResume();
        });
}

void RateWindow::OnLanguageChange(const mv_Localization::TextMap& texts) {
    BaseWindow::OnLanguageChange(texts);
    if (!_contentTitle) return;
    std::string format = mv_Localization::GetLocalizedText("ui.ratewindow.text");
    // The translated text is a format string known only at run time. If it is malformed, fmt
    // throws and the raw text is shown instead.
    try {
        _contentTitle->SetText(fmt::format(fmt::runtime(format), HardForRateUs()));
    } catch (const fmt::format_error&) {
        _contentTitle->SetText(format);
    }
}

void RateWindow::OnYesClicked() {
    // Set before the link opens, so that the resume after it finds the flag.
    _isWaitForRate = true;
    engine::OpenLink(services::ConfigWeb::Data().ShopLink);
}

void RateWindow::OnResume() {
    // Resumes that do not follow a press of the yes button are ignored.
    if (!_isWaitForRate) return;
    _isWaitForRate = false;
    // Checked again at payment, so a game already marked as rated gets no second gift; the window
    // still closes.
    if (RateUsObserver::IsNeedToRate()) {
        garage::StoreBatch batch;  // rated and paid, together
        RateUsObserver::SetWasRated();
        BankAccount::AddValue(CurrencyType::Hard, HardForRateUs());
    }
    Hide();
}
