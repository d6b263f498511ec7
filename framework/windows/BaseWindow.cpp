/*
 * Gives windows their shared behaviour: visibility, the ad countdown label and refilling texts
 * when the language changes. Awake() and Start() subscribe to the countdown and to the language
 * switch, and OnDestroy() drops both. Showing and hiding belong to WindowManager: Hide() only asks
 * it, and it calls back into OnHide() and SetIsVisible().
 */
#include "framework/windows/BaseWindow.h"

#include "engine/core/Object.h"
#include "framework/windows/WindowManager.h"
#include "services/ads/InterstitialAdsShowTimer.h"  // upward: the countdown before an ad

void BaseWindow::Awake() {
    if (_adAlert) {
        _adAlertParent = engine::Handle<engine::Object>(_adAlert->GetObject().Parent());
        adAlertConnection_ = services::InterstitialAdsShowTimer::onAdAlert().Subscribe(
            *this, [this](int seconds) { OnAdAlert(seconds); });
    }
}

void BaseWindow::Start() {
    if (mv_Localization* localization = mv_Localization::Instance())
        languageConnection_ = localization->OnLanguageChange.Subscribe(
            *this, [this](const mv_Localization::TextMap& texts) { OnLanguageChange(texts); });
    // Fills the first texts without waiting for a switch. The map is empty on this call, so an
    // override has to look its texts up itself.
    OnLanguageChange({});
}

void BaseWindow::OnDestroy() {
    services::InterstitialAdsShowTimer::onAdAlert().Unsubscribe(adAlertConnection_);
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Unsubscribe(languageConnection_);
}

void BaseWindow::SetIsVisible(bool visible) {
    if (windowContent) windowContent->SetActive(visible);
    OnVisible();
    _isVisible = visible;
}

void BaseWindow::OnShow(const std::any& /*windowData*/) {}

void BaseWindow::Hide() {
    if (WindowManager* manager = WindowManager::Instance()) manager->HideWindow(this);
}

void BaseWindow::OnHide() {
    // HideWindow() calls this before it deactivates the window; afterwards the label would no
    // longer count as active in the hierarchy, and its parent would stay switched on for the next
    // showing.
    if (_adAlert && _adAlert->GetObject().ActiveInHierarchy() && _adAlertParent)
        _adAlertParent->SetActive(false);
}

void BaseWindow::OnVisible() {
    if (!_isVisible && _adAlert && _adAlert->GetObject().ActiveInHierarchy() && _adAlertParent)
        _adAlertParent->SetActive(false);
}

void BaseWindow::OnLanguageChange(const mv_Localization::TextMap& /*newLanguage*/) {
    std::string caption = mv_Localization::GetLocalizedText("ui.loading");
    // "Loading..." gives first 0 and last 6, so the 7 characters "Loading" are kept. A caption of
    // dots alone yields npos and becomes empty.
    const size_t first = caption.find_first_not_of('.');
    const size_t last = caption.find_last_not_of('.');
    _alertLocalization = first == std::string::npos ? "" : caption.substr(first, last - first + 1);
}

void BaseWindow::OnAdAlert(int seconds) {
    if (!isShown || !_adAlert || !_adAlertParent) return;
    // A countdown from 5 switches the parent on at 5, rewrites the number down to 1 and switches
    // the parent off at 0. With the parent already off, 0 only sets the text.
    if (_adAlertParent->ActiveSelf()) {
        if (seconds == 0) {
            _adAlertParent->SetActive(false);
            return;
        }
    } else if (seconds > 0) {
        _adAlertParent->SetActive(true);
    }
    _adAlert->SetText(_alertLocalization + " " + std::to_string(seconds));
}
