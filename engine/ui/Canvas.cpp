/*
 * Works out how many pixels a canvas unit takes, and from that the canvas's size and safe area.
 * Only the scale is computed from the settings; the rest divides screen values by it, so they
 * agree with each other. Root lookups walk up the parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine::ui {

void Canvas::Fields(FieldList& field) {
    field("scaleMode", scaleMode);
    field("referenceResolution", referenceResolution);
    field("screenMatchMode", screenMatchMode);
    field("matchWidthOrHeight", matchWidthOrHeight);
    field("scaleFactor", scaleFactor);
    field("sortOrder", sortOrder);
}

float Canvas::ScaleFactor() const {
    // The floor keeps the divisions by this scale finite when the field is 0 or negative.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    glm::vec2 screen = Screen::Size();
    glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    glm::vec2 ratio = screen / reference;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving alike: a 3840 by 1080 screen on a 1920 by
    // 1080 reference has logs 1 and 0, so match 0.5 gives 2 to the 0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

Rect Canvas::SafeArea() const {
    Rect area = Screen::SafeArea();
    float scale = ScaleFactor();
    return {area.min / scale, area.max / scale};
}

bool Canvas::IsRoot() const {
    for (const Object* o = GetObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->IsRoot() && canvas->Enabled()) roots.push_back(canvas);
    // The sort must be stable, or canvases of equal sortOrder could swap places.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

Canvas* RootCanvasOf(const Object& object) {
    Canvas* root = nullptr;
    // Keeps climbing after a match, so the topmost canvas wins over nested ones.
    for (const Object* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine::ui
