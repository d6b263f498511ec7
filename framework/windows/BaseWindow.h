#pragma once
// Base of every whole-screen or pop-up panel of the interface. The window
// manager makes one object per window template when its scene starts, and
// afterwards shows and hides windows by activating them. A window that is not
// a pop-up hides the content of the window below it while it is on top.
// Windows fill their texts in the current language and again on every switch,
// and show the interstitial countdown on their optional label.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"

class BaseWindow : public engine::Component {
public:
    engine::Handle<engine::Object> windowContent;  // switched on and off by SetIsVisible
    engine::Handle<engine::ui::Text> _adAlert;     // optional: the ad countdown

    bool IsBackButtonEnabled = true;
    bool IsPopUp = false;
    bool isShown = false;

    void Fields(engine::FieldList& field) override {
        field("windowContent", windowContent);
        field("_adAlert", _adAlert);
    }

    bool IsVisible() const { return _isVisible; }
    /// Switches the content, then calls OnVisible(), then stores the value:
    /// inside OnVisible() IsVisible() still reads the old value.
    void SetIsVisible(bool visible);

    virtual void OnVisible();
    virtual void OnShow(const std::any& windowData);
    /// Asks the manager to hide this window; windows may refuse or replace it.
    virtual void Hide();
    virtual void OnHide();
    /// The back key with this window on top: Hide() unless a window answers it otherwise.
    virtual void OnBack() { Hide(); }
    virtual void OnLanguageChange(const mv_Localization::TextMap& newLanguage);

    /// The interstitial countdown: seconds left, 5 down to 0.
    void OnAdAlert(int seconds);
    const std::string& AlertCaption() const { return _alertLocalization; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Object> _adAlertParent;
    std::string _alertLocalization;
    bool _isVisible = false;
    engine::Connection adAlertConnection_;
    engine::Connection languageConnection_;
};
