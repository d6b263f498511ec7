#pragma once
// The screen that canvases lay themselves out on: its size in pixels and the
// safe area, the part outside notches, system bars and rounded corners. The
// runtime copies both from the window each frame; tests set them directly.

#include "engine/ui/Geometry.h"

namespace engine::ui {

struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels
};

class Screen {
public:
    static void Set(int width, int height, ScreenInsets safeInsets = {});
    static int Width();
    static int Height();
    static glm::vec2 Size();
    static ScreenInsets SafeInsets();
    /// The safe area in screen space (bottom-left origin, pixels).
    static Rect SafeArea();

    /// Window pixels (top-left origin, as input reports them) to screen space, and back.
    static glm::vec2 FromWindow(glm::vec2 windowPixel);
    static glm::vec2 ToWindow(glm::vec2 screenPoint);
};

}  // namespace engine::ui
