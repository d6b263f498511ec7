/*
 * Answers questions about the interface by walking its tree and testing what the walk collects.
 * Check judges one element by its centre, from the cheap tests of visibility, screen and clip to a
 * real raycast, and gives a reason when one fails. FindTapTarget and TappableControls both rest on
 * it, while VisibleTexts uses a looser test of its own. Results reflect the placements at the time
 * of the call.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

bool IsWithin(const Object* object, const Object* ancestor) {
    for (const Object* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Every path sets a status other than NotFound, which FindTapTarget relies on. The object and both
// points are filled in first, so a failed target still tells where the element is.
TapTarget Check(const World& world, const ElementVisit& visit) {
    TapTarget target;
    target.object = visit.object;
    const Rect& rect = visit.placement.rect;
    target.screenPoint = visit.placement.toScreen.Apply(rect.Center());
    target.windowPixel = Screen::ToWindow(target.screenPoint);
    const std::string& name = visit.object->name;
    if (visit.group.alpha <= 0.0f || rect.Empty()) {
        target.status = TapStatus::Hidden;
        target.reason = "'" + name + "' is hidden";
        return target;
    }
    if (!Rect{{0, 0}, Screen::Size()}.Contains(target.screenPoint)) {
        target.status = TapStatus::OffScreen;
        target.reason = "'" + name + "' is off the screen";
        return target;
    }
    if (visit.clipped && !visit.clip.Contains(target.screenPoint)) {
        target.status = TapStatus::Hidden;
        target.reason = "'" + name + "' is scrolled out of view";
        return target;
    }
    RaycastHit hit = Raycast(world, target.screenPoint);
    if (!hit.object) {
        target.status = TapStatus::Hidden;
        target.reason = "'" + name + "' takes no presses";
        return target;
    }
    // A press on a part of a control (its label) reaches the control too.
    Component* handler = FindPointerHandler(hit.object, kPointerPress);
    // Two ways to succeed: the hit is the element or something inside it, or both lead to the same
    // press handler, as when a label is named but its button takes the press. The null test
    // matters, since two elements without a handler would otherwise seem to share one.
    bool reaches = IsWithin(hit.object, visit.object) ||
                   (handler && handler == FindPointerHandler(visit.object, kPointerPress));
    if (!reaches) {
        target.status = TapStatus::Covered;
        target.reason = "'" + name + "' is covered by '" + hit.object->name + "'";
        return target;
    }
    target.status = TapStatus::Ok;
    return target;
}

}  // namespace

TapTarget FindTapTarget(const World& world, std::string_view name) {
    std::vector<ElementVisit> candidates;
    WalkInterface(world, [&](const ElementVisit& visit) {
        if (visit.object->name == name) candidates.push_back(visit);
    });
    TapTarget best;
    best.reason = "no interface element named '" + std::string(name) + "'";
    // The walk runs in drawing order, so going backwards tries the topmost element first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        TapTarget target = Check(world, *it);
        if (target.Ok()) return target;
        // Only the first failure is kept, so the reason describes the topmost element of that
        // name.
        if (best.status == TapStatus::NotFound) best = target;
    }
    return best;
}

std::vector<std::string> TappableControls(const World& world) {
    std::vector<ElementVisit> controls;
    WalkInterface(world, [&](const ElementVisit& visit) {
        auto* selectable = visit.object->GetComponent<Selectable>();
        if (selectable && selectable->IsActiveAndEnabled() && selectable->IsInteractable())
            controls.push_back(visit);
    });
    std::vector<std::string> names;
    for (const ElementVisit& visit : controls) {
        // Checked after the walk, since each check casts a ray of its own. The linear search for
        // duplicates keeps the drawing order.
        if (!Check(world, visit).Ok()) continue;
        if (std::find(names.begin(), names.end(), visit.object->name) == names.end())
            names.push_back(visit.object->name);
    }
    return names;
}

std::vector<std::string> VisibleTexts(const World& world) {
    std::vector<std::string> texts;
    const Rect screen{{0, 0}, Screen::Size()};
    WalkInterface(world, [&](const ElementVisit& visit) {
        if (visit.group.alpha <= 0.0f) return;
        Rect bounds = visit.placement.toScreen.Bounds(visit.placement.rect);
        if (visit.clipped) bounds = bounds.Intersect(visit.clip);
        // Any overlap with the screen is enough, unlike Check, which looks at the centre. A text
        // half off the screen is listed, and so is one covered by another element; equal texts are
        // not merged.
        if (bounds.Intersect(screen).Empty()) return;
        for (const Text* text : visit.object->GetComponents<Text>()) {
            if (!text->Enabled() || text->DrawColor().a <= 0.0f) continue;
            std::string plain = text->PlainText();
            if (!plain.empty()) texts.push_back(std::move(plain));
        }
    });
    return texts;
}

}  // namespace engine::ui
