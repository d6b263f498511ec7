/*
 * Lays out the interface in one recursive pre-order walk per root canvas, with two passes over an
 * object's components before its children are visited.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RunLayout(Object& root) {
    if (!root.ActiveInHierarchy()) return;
    // LayoutOrder must return 0 or 1, since other values match neither pass.
    for (int order = 0; order < 2; ++order)
        for (const auto& component : root.Components())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && component->Enabled() && controller->LayoutOrder() == order)
                controller->ApplyLayout();
    for (Object* child : root.Children())
        RunLayout(*child);
}

void RunLayout(const World& world) {
    for (Canvas* canvas : Canvas::RootCanvases(world))
        RunLayout(canvas->GetObject());
}

}  // namespace engine::ui
