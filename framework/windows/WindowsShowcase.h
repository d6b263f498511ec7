#pragma once
// A scene of the framework's own pieces, for scripted checks and screenshots:
// a first window that opens a second, the confirm window, the sliding
// message and the fade, with the language picker and the settings controls.

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/localization/LanguageSettings.h"
#include "framework/ui/MultipleStateButton.h"
#include "framework/ui/TabsController.h"
#include "framework/windows/BaseWindow.h"

class ShowcaseWindow : public BaseWindow {
public:
    engine::Handle<engine::ui::Button> _detailButton, _confirmButton, _messageButton, _fadeButton;
    engine::Handle<engine::ui::Text> _answer;

    void Fields(engine::FieldList& field) override;
    /// The back key asks whether to quit, as a menu does.
    void Hide() override;

private:
    void Awake() override;
    void Start() override;
};

class ShowcaseDetailWindow : public BaseWindow {
public:
    engine::Handle<engine::ui::Button> _closeButton, _doneButton;
    engine::Handle<UI::Options::LanguageSettings> _languages;
    engine::Handle<engine::ui::Slider> _musicSlider, _soundsSlider;
    engine::Handle<Skarvel::GUI::MultipleStateButton> _units;

    void Fields(engine::FieldList& field) override;

private:
    void Awake() override;
    void Start() override;
};

enum class ShowcaseCategory { Controls = 0, Graphics = 1, Sound = 2 };

class ShowcaseTab : public TabBase<ShowcaseCategory> {};

class ShowcaseTabs : public TabsController<ShowcaseTab, ShowcaseCategory> {};

/// Starts the showcase: the start language, the settings, the first window.
class ShowcaseStarter : public engine::Component {
private:
    void Start() override;
};
