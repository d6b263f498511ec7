#pragma once
// The interface's part in a frame. Before the game's update it takes the
// screen's size and safe area, lays the canvases out and hands this frame's
// pointers to the event system; after the world is drawn it lays out again
// (the game may have changed things) and draws every canvas on top.

#include <memory>
#include <span>

#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {
class Input;
class UiBatch;
class World;
}  // namespace engine

namespace engine::ui {

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The system the runtime made, if any; game code asks it about pointers.
    static UiSystem* Current();

    void SetScreen(int width, int height, ScreenInsets safeArea = {});
    /// Layout and pointer events from the input's mouse and fingers.
    void Update(const World& world, const Input& input);
    /// The same with pointers given directly.
    void Update(const World& world, std::span<const PointerState> pointers);
    /// Draws every canvas over the current frame; needs a current GL context.
    void Draw(const World& world, int width, int height);

    EventSystem& Events() { return events_; }
    int DrawCalls() const { return drawCalls_; }
    size_t Triangles() const { return triangles_; }

private:
    EventSystem events_;
    DrawList list_;
    std::unique_ptr<UiBatch> batch_;
    bool batchFailed_ = false;
    int drawCalls_ = 0;
    size_t triangles_ = 0;
};

}  // namespace engine::ui
