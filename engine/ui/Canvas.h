#pragma once
// The root of an interface tree. It covers the whole screen and picks how many
// screen pixels one canvas unit takes, so that a layout made for one reference
// resolution holds on every screen shape: with match 0 it keeps the reference
// width, with 1 the reference height, and in between it blends the two on a
// logarithmic scale; it can instead expand or shrink to fit (below). Canvases draw in order of
// sortOrder, higher on top.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Screen.h"

namespace engine {
class World;
}

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
// How a scaled canvas meets a screen of another shape: blend width and
// height by matchWidthOrHeight; expand, so the whole reference area fits on
// screen (the canvas grows along the longer side); or shrink, so the screen
// lies inside the reference area.
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 width .. 1 height
    float scaleFactor = 1.0f;         // pixels per unit at constant pixel size
    int sortOrder = 0;

    void Fields(FieldList& field) override;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The screen's size in canvas units.
    glm::vec2 Size() const;
    /// The screen's safe area in canvas units.
    Rect SafeArea() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / ScaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

    /// Whether no canvas lies above this one; nested canvases only group.
    bool IsRoot() const;

    /// The world's active root canvases in drawing order: lower sortOrder
    /// first, then in the order their objects were made.
    static std::vector<Canvas*> RootCanvases(const World& world);
};

/// The root canvas that an object is drawn on, or null.
Canvas* RootCanvasOf(const Object& object);

}  // namespace engine::ui
