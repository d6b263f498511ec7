#pragma once
// The options window's pages side by side in a scroll view: a tab eases the
// view to its page, a drag that ends between pages snaps to the page the drag
// leans to, and the tab bar follows the page shown.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/TabsController.h"

enum class CategoryOptions { Game = 0, Graphics = 1, Sounds = 2, Language = 3 };

class TabOptions : public TabBase<CategoryOptions> {};

class TabsControllerOptions : public TabsController<TabOptions, CategoryOptions> {
public:
    /// Selects a tab without telling the pages (they are already there).
    void Follow(CategoryOptions category) {
        for (TabOptions* tab : Tabs)
            if (tab->Category() == category) HandleButton(*tab);
    }
};

class TabsScrolling : public engine::Component {
public:
    /// Squared distance in canvas units under which the easing snaps to its page.
    static constexpr float MIN_POSITION_DIFFERENCE = 100.0f;

    engine::Handle<TabsControllerOptions> _tabsController;
    engine::Handle<engine::ui::ScrollRect> _scrollRect;
    int _pageCount = 4;
    float _speed = 10.0f;  // easing rate per second
    bool _clampToTab = true;

    void Fields(engine::FieldList& field) override {
        field("_tabsController", _tabsController);
        field("_scrollRect", _scrollRect);
        field("_pageCount", _pageCount);
        field("_speed", _speed);
        field("_clampToTab", _clampToTab);
    }

    void SetPage(int page, bool instant = false);
    int CurrentPage() const { return _currentPage; }

private:
    void Start() override;
    void Update() override;
    float PagePosition(int page) const;
    int NearestPage() const;
    /// Canvas units that the content moves between its first and last page.
    float Span() const;

    int _currentPage = 0;
    bool _isLerping = false;
    bool _wasDragging = false;
    float _dragStart = 0;
};
