/*
 * Follows each pointer by id across frames and turns changes in its state into handler calls.
 * Process steps every listed pointer, then releases and forgets those that were not listed. Within
 * a step, hovering is settled first, then press, drag or release, then the wheel. Handlers are
 * held through handles between frames, and are looked up again before each call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Screen.h"

namespace engine::ui {
namespace {

PointerHandler* AsHandler(const Handle<Component>& component) {
    return dynamic_cast<PointerHandler*>(component.Get());
}

// Presses, clicks and drags go only to live, active handlers; releases and
// drag ends go to any live one, so every press is paired with a release.
PointerHandler* ActiveHandler(const Handle<Component>& component) {
    Component* c = component.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace

// Climbs from the object to its ancestors, so a press on a label inside a control reaches the
// control. Inactive or dying components are passed over and the search goes on above them.
Component* FindPointerHandler(Object* object, unsigned kind) {
    for (Object* o = object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (component->DestroyPendingOrDead() || !component->IsActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && (handler->HandledPointerEvents() & kind)) return component.get();
        }
    }
    return nullptr;
}

void EventSystem::Process(const World& world, std::span<const PointerState> pointers) {
    for (auto& [id, pointer] : pointers_)
        pointer.seen = false;
    for (const PointerState& state : pointers) {
        auto [it, added] = pointers_.try_emplace(state.id);
        // A new pointer starts where it is, so its first delta is zero rather than a jump from the
        // origin.
        if (added) it->second.data.position = state.position;
        it->second.seen = true;
        Step(world, it->second, state);
    }
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& pointer = it->second;
        if (pointer.seen) {
            ++it;
            continue;
        }
        // A pointer that vanished while down is released over the object it last hit, so it can
        // still click there.
        if (pointer.down) Release(pointer, pointer.data.hitObject.Get());
        // Sends the exit event before the record is erased.
        SetHovered(pointer, nullptr);
        it = pointers_.erase(it);
    }
}

void EventSystem::Step(const World& world, Pointer& p, const PointerState& state) {
    p.data.pointerId = state.id;
    // Must come before the position is overwritten, as it needs last frame's value.
    p.data.delta = state.position - p.data.position;
    p.data.position = state.position;
    p.data.scroll = state.scroll;
    Object* hit = Raycast(world, state.position).object;
    p.data.hitObject = hit;
    p.overInterface = hit != nullptr;

    // The mouse hovers all the time; a finger only while it touches.
    bool hovering = state.id == kMousePointer || state.down;
    // Hover changes before the press below, so a finger's target gets its enter event ahead of its
    // down event.
    SetHovered(p, hovering ? FindPointerHandler(hit, kPointerHover) : nullptr);

    if (state.down && !p.down) {
        p.down = true;
        p.data.pressPosition = state.position;
        p.data.dragging = false;
        Component* press = FindPointerHandler(hit, kPointerPress);
        p.pressed = press;
        p.eligibleForClick = press != nullptr;
        // Looked up apart from the press, so a control can take the press while an ancestor takes
        // the drag.
        p.dragHandler = FindPointerHandler(hit, kPointerDrag);
        if (PointerHandler* handler = AsHandler(p.pressed)) handler->OnPointerDown(p.data);
    } else if (state.down && p.down) {
        // Distance is measured from the press point, so slow movement adds up: an offset of 6 by 8
        // is 10 pixels and starts a drag at the default threshold.
        if (!p.data.dragging && p.dragHandler &&
            glm::distance(state.position, p.data.pressPosition) >= dragThreshold) {
            p.data.dragging = true;
            // When another component takes the drag, the pressed one gets its release now and can
            // no longer click.
            if (p.pressed && p.pressed.Get() != p.dragHandler.Get()) {
                if (PointerHandler* handler = AsHandler(p.pressed)) handler->OnPointerUp(p.data);
                p.pressed.Reset();
                p.eligibleForClick = false;
            }
            if (PointerHandler* handler = ActiveHandler(p.dragHandler))
                handler->OnBeginDrag(p.data);
        }
        // Runs in the frame the drag begins too, so the movement that crossed the threshold is
        // delivered.
        if (p.data.dragging && p.data.delta != glm::vec2(0)) {
            if (PointerHandler* handler = ActiveHandler(p.dragHandler)) handler->OnDrag(p.data);
        }
    } else if (!state.down && p.down) {
        Release(p, hit);
    }

    if (state.scroll != glm::vec2(0))
        if (auto* handler = dynamic_cast<PointerHandler*>(FindPointerHandler(hit, kPointerScroll)))
            handler->OnScroll(p.data);
}

void EventSystem::Release(Pointer& p, Object* hit) {
    p.down = false;
    if (PointerHandler* handler = AsHandler(p.pressed)) {
        handler->OnPointerUp(p.data);
        // A click needs the release to resolve to the component that was pressed; a null hit never
        // matches.
        Component* over = FindPointerHandler(hit, kPointerPress);
        // Checked afresh because OnPointerUp may have disabled the component.
        if (p.eligibleForClick && over == p.pressed.Get())
            if (PointerHandler* clicked = ActiveHandler(p.pressed)) clicked->OnPointerClick(p.data);
    }
    if (p.data.dragging)
        if (PointerHandler* handler = AsHandler(p.dragHandler)) handler->OnEndDrag(p.data);
    // Cleared only after OnEndDrag, whose event data still says dragging.
    p.data.dragging = false;
    p.pressed.Reset();
    p.dragHandler.Reset();
    p.eligibleForClick = false;
}

void EventSystem::SetHovered(Pointer& p, Component* handler) {
    // Staying on the same handler sends no events.
    if (p.hovered.Get() == handler) return;
    if (PointerHandler* old = AsHandler(p.hovered)) old->OnPointerExit(p.data);
    p.hovered = handler;
    if (auto* entered = dynamic_cast<PointerHandler*>(handler)) entered->OnPointerEnter(p.data);
}

void EventSystem::ReleaseAll() {
    for (auto& [id, pointer] : pointers_) {
        // With no hit object, presses end without clicking.
        if (pointer.down) Release(pointer, nullptr);
        SetHovered(pointer, nullptr);
    }
    pointers_.clear();
}

bool EventSystem::IsPointerOverInterface(int64_t pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    // A pointer that slid off the interface while holding something still counts as over it.
    return it->second.overInterface || IsPointerCaptured(pointerId);
}

bool EventSystem::IsPointerCaptured(int64_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && (it->second.pressed || it->second.dragHandler);
}

std::vector<PointerState> EventSystem::PointersFrom(const Input& input) {
    std::vector<PointerState> pointers;
    const auto& touches = input.Touches();
    // While fingers are present the mouse is left out, so Process treats it as gone and releases
    // whatever it held.
    if (touches.empty()) {
        PointerState mouse;
        mouse.id = kMousePointer;
        mouse.position = Screen::FromWindow(input.MousePosition());
        mouse.down = input.GetMouseButton(1);
        mouse.scroll = {0, input.MouseWheel()};
        pointers.push_back(mouse);
    }
    for (const Touch& touch : touches) {
        PointerState finger;
        finger.id = touch.id;
        finger.position = Screen::FromWindow(touch.position);
        // An ended touch is still listed, but as up, so Step releases it at its final position.
        finger.down = touch.phase != TouchPhase::Ended;
        pointers.push_back(finger);
    }
    return pointers;
}

}  // namespace engine::ui
