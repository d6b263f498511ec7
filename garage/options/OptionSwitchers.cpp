/*
 * Runs two option controls that hold a choice, draw it as localized text and report changes. In
 * the switcher, Init and both arrow clicks end in SetIndex, which bounds the index, updates arrows
 * and text, then calls the callback. The toggle sends clicks through Set, which raises its event,
 * while its Init only draws. Both look their text up by key on each draw, so a language change
 * needs no more than a redraw.
 */
#include "garage/options/OptionSwitchers.h"

#include <algorithm>

#include "framework/localization/mv_Localization.h"

void OptionStringSwitcher::Fields(engine::FieldList& field) {
    field("_items", _items);
    field("_looped", _looped);
    field("_leftButton", _leftButton);
    field("_rightButton", _rightButton);
    field("_valueText", _valueText);
}

void OptionStringSwitcher::Init(int itemId, std::vector<SwitchedStringItem> items,
                                std::function<void(int)> switched) {
    // Stored before SetIndex runs below, so the callback is already called once during Init with
    // the chosen item.
    switched_ = std::move(switched);
    items_ = items.empty() ? _items : std::move(items);
    // An id that no item carries leaves 0 here, which selects the first item.
    int found = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Id == itemId) {
            found = int(i);
            break;
        }
    SetIndex(found);
}

const SwitchedStringItem* OptionStringSwitcher::Item() const {
    return index_ >= 0 && index_ < int(items_.size()) ? &items_[size_t(index_)] : nullptr;
}

void OptionStringSwitcher::SetIndex(int index) {
    // An empty list gives -1; the max in the clamp below then keeps its upper bound at 0, since
    // std::clamp needs bounds in order.
    int last = int(items_.size()) - 1;
    // With three items, a step left from 0 gives -1 and wraps to 2, and a step right from 2 gives
    // 3 and wraps to 0.
    if (_looped)
        index = index < 0 ? last : index > last ? 0 : index;
    else
        index = std::clamp(index, 0, std::max(last, 0));
    index_ = index;
    if (!_looped) {
        if (_leftButton) _leftButton->SetInteractable(index_ > 0);
        if (_rightButton) _rightButton->SetInteractable(index_ < last);
    }
    UpdateVisual();
    if (switched_ && Item()) switched_(Item()->Id);
}

void OptionStringSwitcher::Start() {
    // When Init ran before Start, its list and choice are kept.
    if (items_.empty()) items_ = _items;
    if (_leftButton) _leftButton->onClick.Subscribe(*this, [this] { SetIndex(index_ - 1); });
    if (_rightButton) _rightButton->onClick.Subscribe(*this, [this] { SetIndex(index_ + 1); });
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Subscribe(
            *this, [this](const mv_Localization::TextMap&) { UpdateVisual(); });
    UpdateVisual();
}

void OptionStringSwitcher::UpdateVisual() {
    if (_valueText && Item())
        _valueText->SetText(mv_Localization::GetLocalizedText(Item()->LocalizationKey));
}

void OptionToggle::Fields(engine::FieldList& field) {
    field("_leftButton", _leftButton);
    field("_rightButton", _rightButton);
    field("_valueText", _valueText);
}

void OptionToggle::Init(bool state) {
    _currentState = state ? 1 : 0;
    UpdateVisual();
}

void OptionToggle::Start() {
    if (_leftButton) _leftButton->onClick.Subscribe(*this, [this] { Set(0); });
    if (_rightButton) _rightButton->onClick.Subscribe(*this, [this] { Set(1); });
    if (mv_Localization* localization = mv_Localization::Instance())
        localization->OnLanguageChange.Subscribe(
            *this, [this](const mv_Localization::TextMap&) { UpdateVisual(); });
    UpdateVisual();
}

void OptionToggle::Set(int state) {
    _currentState = state;
    UpdateVisual();
    OnSwitched.Raise();
}

void OptionToggle::UpdateVisual() {
    bool on = _currentState == 1;
    if (_valueText) {
        _valueText->SetText(
            mv_Localization::GetLocalizedText(on ? On_Localization : Off_Localization));
        _valueText->color = on ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
    // Only the button of the other state stays clickable.
    if (_leftButton) _leftButton->SetInteractable(on);
    if (_rightButton) _rightButton->SetInteractable(!on);
}
