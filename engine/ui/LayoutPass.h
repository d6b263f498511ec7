#pragma once
// Components that place their own element or their children each frame
// (layout groups, size fitters, the safe-area panel) implement
// LayoutController. The layout pass visits every active element of every
// canvas from the root down, so a parent is placed before its children read
// its rectangle.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
    /// Controllers of one object run in this order: size fitters (0) size the
    /// element before groups (1) place its children in it.
    virtual int LayoutOrder() const { return 1; }
};

/// Runs every layout controller under the world's canvases, top down.
void RunLayout(const World& world);
/// The same for one subtree; useful after building interface by code.
void RunLayout(Object& root);

}  // namespace engine::ui
