/*
 * Declares two controls that keep a choice in memory and leave storing it to their owner. The
 * owner passes the current value to Init, then reads the choice back through Item or GetBoolState,
 * or listens for changes.
 */
#pragma once
// The options window's small controls: a left/right switcher over a list of
// named choices, and an on/off toggle with a button for each state.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct SwitchedStringItem {
    int Id = 0;
    std::string LocalizationKey;
    void Fields(engine::FieldList& field) {
        field("Id", Id);
        field("LocalizationKey", LocalizationKey);
    }
};

class OptionStringSwitcher : public engine::Component {
public:
    // The authored choices. They are copied into items_ when Init gets no list, or when Start
    // finds none set.
    std::vector<SwitchedStringItem> _items;
    bool _looped = false;
    engine::Handle<engine::ui::Button> _leftButton, _rightButton;
    engine::Handle<engine::ui::Text> _valueText;

    void Fields(engine::FieldList& field) override;

    /// Shows the item with that id among `items` (the authored ones when empty).
    void Init(int itemId, std::vector<SwitchedStringItem> items = {},
              std::function<void(int)> switched = nullptr);
    const std::vector<SwitchedStringItem>& StartItems() const { return _items; }
    const std::vector<SwitchedStringItem>& Items() const { return items_; }
    int Index() const { return index_; }
    void SetIndex(int index);
    // Null while the list is empty. The pointer leads into items_, so do not keep it across an
    // Init, which replaces the list.
    const SwitchedStringItem* Item() const;

private:
    void Start() override;
    void UpdateVisual();

    std::vector<SwitchedStringItem> items_;
    int index_ = 0;
    // May be empty. It receives the item's Id, not its index.
    std::function<void(int)> switched_;
};

class OptionToggle : public engine::Component {
public:
    static constexpr const char* On_Localization = "ui.settings.switch.on";
    static constexpr const char* Off_Localization = "ui.settings.switch.off";

    engine::Handle<engine::ui::Button> _leftButton, _rightButton;  // off, on
    engine::Handle<engine::ui::Text> _valueText;
    // Raised by a click but not by Init; it carries no value, so listeners ask GetState.
    engine::Event<> OnSwitched;

    void Fields(engine::FieldList& field) override;

    void Init(bool state);
    int GetState() const { return _currentState; }
    bool GetBoolState() const { return _currentState == 1; }

private:
    void Start() override;
    void Set(int state);
    void UpdateVisual();

    // 1 is on and 0 is off.
    int _currentState = 0;
};
