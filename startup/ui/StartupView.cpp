/*
 * Fills the start-up labels from the game settings and the clock in one call to Init; a label that
 * is not assigned is skipped.
 */
#include "startup/ui/StartupView.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "services/config/GameSettings.h"

namespace startup {
namespace {

void Show(const engine::Handle<engine::ui::Text>& label, bool shown) {
    if (label) label->GetObject().SetActive(shown);
}

}  // namespace

std::string StartupView::Notice() {
    // The time is cut down to whole days because year_month_day is built from a day count; only
    // the year is used.
    auto day = std::chrono::floor<std::chrono::days>(engine::Clock::Now());
    int year = static_cast<int>(std::chrono::year_month_day(day).year());
    return fmt::format("© {} {}", year, kMaker);
}

void StartupView::Init() {
    auto settings = services::GameSettings::Instance();
    if (_versionLabel) _versionLabel->SetText(settings->ActiveStoreSettings().FullGameVersion());
    if (_noticeLabel) _noticeLabel->SetText(Notice());
    Show(_testLabel, settings->IsTest());
    Show(_debugLabel, kIsDebug);
}

}  // namespace startup
