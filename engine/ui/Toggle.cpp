/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and setters go through Set,
 * which may refuse, then updates the graphic, the rest of the group and the listeners in that
 * order. A toggle is in its group's list only while enabled, and the group changes its members'
 * state directly when it turns them off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::Fields(FieldList& field) {
    Selectable::Fields(field);
    field("isOn", isOn);
    field("graphic", graphic);
    field("group", group);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) group->Add(*this);
}

void Toggle::OnDisable() {
    if (group) group->Remove(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leave the old group before the pointer changes, or its list would keep this toggle. A
    // disabled toggle joins later, in OnEnable.
    if (group) group->Remove(*this);
    group = newGroup;
    if (group && IsActiveAndEnabled()) group->Add(*this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    // The group keeps one toggle on unless it allows none.
    if (!on && group && group->IsActiveAndEnabled() && !group->allowSwitchOff &&
        group->ActiveToggle() == this)
        return;
    isOn = on;
    ShowGraphic();
    // The others go off first, so their listeners hear false before this toggle's hear true. The
    // notify flag covers this toggle alone.
    if (on && group && group->IsActiveAndEnabled()) group->TurnOthersOff(*this);
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::Fields(FieldList& field) {
    field("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Add(Toggle& toggle) {
    // A second Add of the same toggle does nothing, so enabling and SetGroup may both call it.
    for (const auto& t : toggles_)
        if (t.Get() == &toggle) return;
    toggles_.emplace_back(&toggle);
    if (toggle.isOn) TurnOthersOff(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    // Loops over a copy, as a listener may enable, disable or regroup toggles and so change the
    // list. The state is written directly because Set could refuse to turn off the group's first
    // active toggle.
    for (const auto& t : std::vector<Handle<Toggle>>(toggles_))
        if (t && t.Get() != &on && t->isOn) {
            t->isOn = false;
            t->ShowGraphic();
            t->onValueChanged.Raise(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : toggles_)
        if (t && t->isOn) return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const auto& t : std::vector<Handle<Toggle>>(toggles_))
        if (t && t->isOn) {
            t->isOn = false;
            t->ShowGraphic();
            t->onValueChanged.Raise(false);
        }
}

// With switching off not allowed, a group starts with one toggle on.
void ToggleGroup::Start() {
    // Goes through SetIsOn, so listeners hear of the default choice.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty() && toggles_.front())
        toggles_.front()->SetIsOn(true);
}

}  // namespace engine::ui
