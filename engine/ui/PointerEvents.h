#pragma once
// What a pointer does to the interface, told to the components that want to
// know. A component takes part by also deriving from PointerHandler and
// saying which kinds of event it handles; the event system gives each event to
// the nearest such component at or above the element the pointer hit.
//
// A press is followed by exactly one release, whatever happens in between. A
// click is a release over the same handler that took the press. A drag starts
// once a held pointer has moved past the drag threshold; when the drag goes
// to another handler than the press (a button inside a scroll view), the
// press is released at once and no click follows.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Object;
}

namespace engine::ui {

/// The mouse's pointer id; fingers use their own ids.
constexpr int64_t kMousePointer = -1;

struct PointerEventData {
    int64_t pointerId = kMousePointer;
    glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
    glm::vec2 delta{0.0f};          // movement since the last frame
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 scroll{0.0f};         // wheel steps, for scroll events
    Handle<Object> hitObject;       // what the pointer is over now
    bool dragging = false;
};

enum PointerEventKind : unsigned {
    kPointerPress = 1,   // down, up, click
    kPointerHover = 2,   // enter, exit
    kPointerDrag = 4,    // begin drag, drag, end drag
    kPointerScroll = 8,  // wheel
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The kinds of event, as PointerEventKind bits, that this handler takes.
    virtual unsigned HandledPointerEvents() const = 0;

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine::ui
