#pragma once
// Turns pointers into interface events, frame by frame: the mouse and any
// number of fingers at once, each followed on its own. Feed it the pointers'
// state once a frame, after the layout pass; it hit-tests each pointer and
// tells the handlers about presses, releases, clicks, drags, hovering and the
// wheel.

#include <map>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace engine::ui {

struct PointerState {
    int64_t id = kMousePointer;
    glm::vec2 position{0.0f};  // screen pixels, bottom-left origin
    bool down = false;
    glm::vec2 scroll{0.0f};  // wheel steps this frame
};

class EventSystem {
public:
    /// How far a held pointer moves, in pixels, before it drags.
    float dragThreshold = 10.0f;

    /// One frame of pointers. A pointer missing from the list has gone (a
    /// lifted finger): it is released if it was down.
    void Process(const World& world, std::span<const PointerState> pointers);
    /// The pointers of this frame's input: the mouse, unless fingers are on
    /// the screen (the system also reports touches as mouse presses), and
    /// every finger.
    static std::vector<PointerState> PointersFrom(const Input& input);

    /// Whether this pointer is over the interface or holds something on it;
    /// game code checks it before taking a press as its own.
    bool IsPointerOverInterface(int64_t pointerId = kMousePointer) const;
    /// Whether the pointer's press went to an interface handler.
    bool IsPointerCaptured(int64_t pointerId) const;

    /// Releases every pointer's press and drag, as when a scene goes.
    void ReleaseAll();

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool overInterface = false;
        Handle<Component> hovered;
        Handle<Component> pressed;
        Handle<Component> dragHandler;
        bool eligibleForClick = false;
        bool seen = false;
    };

    void Step(const World& world, Pointer& pointer, const PointerState& state);
    void Release(Pointer& pointer, Object* hit);
    void SetHovered(Pointer& pointer, Component* handler);

    std::map<int64_t, Pointer> pointers_;
};

/// The nearest handler at or above an object that takes this kind of event.
Component* FindPointerHandler(Object* object, unsigned kind);

}  // namespace engine::ui
