/*
 * Links a button's click to a state index and shows that state through the colours, icon and
 * label. Presses and SetState both end in ShowState, while a language change refreshes the label
 * alone. Subscriptions made in Start are undone in OnDestroy.
 */
#include "framework/ui/MultipleStateButton.h"

#include "framework/localization/mv_Localization.h"

namespace Skarvel::GUI {

void MultipleStateButton::Fields(engine::FieldList& field) {
    field("_button", _button);
    field("_icon", _icon);
    field("_text", _text);
    field("_colourChanger", _colourChanger);
    field("_states", _states);
}

void MultipleStateButton::Start() {
    _isHaveText = static_cast<bool>(_text);
    if (mv_Localization* localization = mv_Localization::Instance())
        language_ = localization->OnLanguageChange.Subscribe(
            *this,
            [this](const mv_Localization::TextMap&) { SetTextToLabel(GetStateLocalizedText()); });
    // ChangeState wraps by this count, taken once, so states added later are not reached by
    // pressing. Before Start it is 0, and ChangeState then flips Active without moving on.
    _statesAmount = static_cast<int>(_states.size());
    if (_button) click_ = _button->onClick.Subscribe(*this, [this] { ChangeState(); });
    if (_colourChanger) _colourChanger->Change(_currentState);
    SetTextToLabel(GetStateLocalizedText());
}

void MultipleStateButton::OnDestroy() {
    if (_button) _button->onClick.Unsubscribe(click_);
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Unsubscribe(language_);
}

void MultipleStateButton::ChangeState() {
    _isActive = !_isActive;
    // Three states run 0, 1, 2 and back to 0.
    if (_statesAmount > 0) _currentState = (_currentState + 1) % _statesAmount;
    ShowState();
}

void MultipleStateButton::ShowState() {
    if (_colourChanger) _colourChanger->Change(_currentState);
    if (_icon && _currentState < static_cast<int>(_states.size()))
        _icon->sprite = _states[_currentState].Sprite();
    SetTextToLabel(GetStateLocalizedText());
}

void MultipleStateButton::SetState(int state) {
    // An index outside the list changes nothing. A valid one leaves Active as it was and does not
    // raise onClick.
    if (state < 0 || state >= static_cast<int>(_states.size())) return;
    _currentState = state;
    ShowState();
}

void MultipleStateButton::Click() {
    // Goes through onClick, so other subscribers are told as well, and the state moves only once
    // Start has subscribed.
    if (_button) _button->onClick.Raise();
}

std::string MultipleStateButton::GetStateLocalizedText() const {
    // With no state to show, the empty result clears the label.
    if (_currentState < 0 || _currentState >= static_cast<int>(_states.size())) return {};
    return mv_Localization::GetLocalizedText(_states[_currentState].Text());
}

void MultipleStateButton::SetTextToLabel(const std::string& text) {
    if (_text) _text->SetText(text);
}

}  // namespace Skarvel::GUI
