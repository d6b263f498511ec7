#pragma once
// A button that steps through several states on each press, each with its
// icon and its localized label: the on-screen toggles of the driving HUD.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ColorChanger.h"

namespace Skarvel::GUI {

class MultipleStateButton : public engine::Component {
public:
    struct ButtonState {
        std::shared_ptr<engine::ui::Sprite> _sprite;
        std::string _text;  // a localization key
        const std::shared_ptr<engine::ui::Sprite>& Sprite() const { return _sprite; }
        const std::string& Text() const { return _text; }
        void Fields(engine::FieldList& field) {
            field("_sprite", _sprite);
            field("_text", _text);
        }
    };

    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Text> _text;
    engine::Handle<UI::ColorChanger> _colourChanger;
    std::vector<ButtonState> _states;

    void Fields(engine::FieldList& field) override;

    engine::ui::Button* Button() const { return _button.Get(); }
    bool Active() const { return _isActive; }
    int CurrentState() const { return _currentState; }

    /// One press: flips Active and moves to the next state.
    void ChangeState();
    /// Shows a state without a press, to match a stored setting.
    void SetState(int state);
    /// Presses the button from code.
    void Click();
    void SetTextToLabel(const std::string& text);
    std::string GetStateLocalizedText() const;

private:
    void Start() override;
    void OnDestroy() override;
    void ShowState();

    bool _isActive = false;
    bool _isHaveText = false;
    int _statesAmount = 0;
    int _currentState = 0;
    engine::Connection click_, language_;
};

}  // namespace Skarvel::GUI
