/*
 * Keeps track of the one selected tab in a group. Awake collects the child tabs, fills in each
 * one's button and changer, subscribes to the clicks and clears the looks before a default may be
 * chosen. Clicks, categories and defaults all end in OnCategoryChange, which raises Action and
 * then moves the selected look from the old tab to the new one. An override of that step must call
 * HandleButton if CurrentTab() is to follow.
 */
#pragma once
// A tab bar whose tabs each stand for one value of an enumeration. Selecting
// a tab disables its button, switches its look through its changer and
// reports the tab; the previous tab gets its button and look back.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/windows/ObjectsChanger.h"

template <class T>
class TabBase : public engine::Component {
public:
    T _category{};
    engine::Handle<engine::ui::Button> Button;
    IChanger* Changer = nullptr;

    T Category() const { return _category; }
    void Fields(engine::FieldList& field) override { field("_category", _category); }

    // Must run before Button or Changer is used; SetButtonSelected skips whichever of them is
    // null.
    void Init() {
        Button = GetObject().template GetComponent<engine::ui::Button>();
        Changer = FindChanger(GetObject());
    }
};

template <class TTab, class TEnum>
class TabsController : public engine::Component {
public:
    engine::Handle<TTab> _defaultCategory;
    bool selectDefaultOnAwake = true;
    bool selectDefaultOnStart = false;
    std::vector<TTab*> Tabs;
    /// Raised with every selected tab.
    engine::Event<TTab&> Action;

    void Fields(engine::FieldList& field) override {
        field("_defaultCategory", _defaultCategory);
        field("selectDefaultOnAwake", selectDefaultOnAwake);
        field("selectDefaultOnStart", selectDefaultOnStart);
    }

    TTab* DefaultCategory() const { return _defaultCategory.Get(); }
    TTab* CurrentTab() const { return _currentTab.Get(); }

    void SelectDefault() {
        if (TTab* tab = _defaultCategory.Get()) OnCategoryChange(*tab);
    }
    void SelectCategory(TEnum category) {
        // The first tab with the category wins; with no match the selection stays as it was.
        for (TTab* tab : Tabs)
            if (tab->Category() == category) {
                SelectCategory(tab);
                return;
            }
    }
    void SelectCategory(TTab* tab) {
        if (!tab) {
            engine::LogError("Trying to select null tab");
            return;
        }
        OnCategoryChange(*tab);
    }
    // Changes only buttons and looks: CurrentTab() still gives the last selected tab.
    void UnselectAll() {
        for (TTab* tab : Tabs)
            SetButtonSelected(*tab, false);
    }
    static void SetButtonSelected(TTab& tab, bool selected) {
        if (tab.Button) tab.Button->SetInteractable(!selected);
        if (tab.Changer) tab.Changer->Change(selected);
    }

protected:
    void Awake() override {
        Tabs = GetObject().template GetComponentsInChildren<TTab>();
        for (TTab* tab : Tabs) {
            tab->Init();
            if (tab->Button)
                tab->Button->onClick.Subscribe(*this, [this, tab] { SelectCategory(tab); });
        }
        // Has to come before the default is selected, or it would undo that tab's look.
        UnselectAll();
        if (selectDefaultOnAwake) SelectDefault();
    }
    void Start() override {
        // With both default flags set, the tab is selected a second time here and Action is raised
        // again.
        if (selectDefaultOnStart) SelectDefault();
    }

    virtual void OnCategoryChange(TTab& tab) {
        // Listeners run before the switch, so CurrentTab() still gives them the previous tab.
        if (!Action.Empty()) Action.Raise(tab);
        HandleButton(tab);
    }

    void HandleButton(TTab& newTab) {
        // Old off before new on: when the same tab is selected again, the second call leaves it
        // selected.
        if (TTab* old = _currentTab.Get()) SetButtonSelected(*old, false);
        _currentTab = engine::Handle<TTab>(&newTab);
        SetButtonSelected(newTab, true);
    }

private:
    engine::Handle<TTab> _currentTab;
};
