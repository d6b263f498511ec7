/*
 * Keeps a horizontal scroll view aligned to whole pages. Tab clicks and finished drags both go
 * through SetPage, which stores the page, moves the tab bar along and starts the easing that
 * Update carries out frame by frame. A new drag cancels the easing, so the two never pull against
 * each other.
 */
#include "garage/options/TabsScrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

float TabsScrolling::PagePosition(int page) const {
    // Four pages sit at 0, 1/3, 2/3 and 1 of the scroll range.
    return _pageCount > 1 ? float(page) / float(_pageCount - 1) : 0.0f;
}

float TabsScrolling::Span() const {
    if (!_scrollRect || !_scrollRect->content) return 0;
    engine::ui::RectTransform* view = _scrollRect->viewport.Get();
    if (!view) view = _scrollRect->GetObject().GetComponent<engine::ui::RectTransform>();
    float viewWidth = view ? view->Size().x : 0;
    return std::max(_scrollRect->content->Size().x - viewWidth, 0.0f);
}

int TabsScrolling::NearestPage() const {
    if (!_scrollRect || _pageCount < 2) return 0;
    float at = _scrollRect->NormalizedPosition().x * float(_pageCount - 1);
    // With four pages, 0.4 gives 1.2 and so page 1. The clamp covers a view pulled past either
    // end.
    return std::clamp(int(std::lround(at)), 0, _pageCount - 1);
}

void TabsScrolling::Start() {
    if (_tabsController)
        _tabsController->Action.Subscribe(
            *this, [this](TabOptions& tab) { SetPage(int(tab.Category())); });
    SetPage(_currentPage, true);
}

void TabsScrolling::SetPage(int page, bool instant) {
    _currentPage = std::clamp(page, 0, std::max(_pageCount - 1, 0));
    if (_tabsController) _tabsController->Follow(CategoryOptions(_currentPage));
    if (!_scrollRect) return;
    _scrollRect->StopMovement();
    if (instant) {
        _scrollRect->SetNormalizedPosition({PagePosition(_currentPage), 0});
        _isLerping = false;
    } else {
        _isLerping = true;
    }
}

void TabsScrolling::Update() {
    if (!_scrollRect) return;
    bool dragging = _scrollRect->Dragging();
    float position = _scrollRect->NormalizedPosition().x;
    if (dragging && !_wasDragging) {
        _isLerping = false;
        _dragStart = position;
    }
    if (!dragging && _wasDragging) {
        float moved = position - _dragStart;
        int page = NearestPage();
        // A drag turns one page however far it went: from page 1, moving from 0.33 to 0.40 leads
        // to page 2, though page 1 is nearer. SetPage clamps a step beyond the ends.
        if (_clampToTab && std::abs(moved) > 1e-3f) page = _currentPage + (moved > 0 ? 1 : -1);
        SetPage(page);
    }
    _wasDragging = dragging;
    if (!_isLerping) return;
    float target = PagePosition(_currentPage);
    // The limit of 1 makes a long frame land on the target instead of overshooting it.
    float t = std::clamp(_speed * engine::Time::unscaledDeltaTime, 0.0f, 1.0f);
    float next = position + t * (target - position);
    // Measured in canvas units, so the snap comes within 10 units whatever the content's width.
    float apart = (target - next) * Span();
    if (apart * apart < MIN_POSITION_DIFFERENCE) {
        next = target;
        _isLerping = false;
    }
    _scrollRect->StopMovement();
    _scrollRect->SetNormalizedPosition({next, 0});
}
