#pragma once
// An on/off control. A click flips it; its graphic (a check mark) shows while
// it is on. Toggles that share a group behave as one choice: turning one on
// turns the others off, and unless the group allows it the last one on cannot
// be turned off.

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public LayoutController {
public:
    bool isOn = false;
    Handle<Graphic> graphic;  // shown only while on
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;

    void Fields(FieldList& field) override;

    /// Sets the state and raises onValueChanged when it changes; a group may refuse.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEventData& event) override;
    void ApplyLayout() override { ShowGraphic(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Fields(FieldList& field) override;

    bool AnyTogglesOn() const;
    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();
    const std::vector<Handle<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(Toggle& on);
    void Start() override;

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
