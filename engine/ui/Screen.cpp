/*
 * Holds one shared screen size with its safe insets, replaced together by Set and read by the
 * other functions. Screen points count y upwards and window pixels downwards, so the two
 * conversions apply the same flip.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Statics.h"

namespace engine::ui {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    ScreenInsets insets;
};

Static<ScreenState> state;

}  // namespace

void Screen::Set(int width, int height, ScreenInsets safeInsets) {
    // At least 1, so dividing by the size, as SafeAreaPanel does, never divides by zero.
    state->width = width > 0 ? width : 1;
    state->height = height > 0 ? height : 1;
    state->insets = safeInsets;
}

int Screen::Width() {
    return state->width;
}
int Screen::Height() {
    return state->height;
}
glm::vec2 Screen::Size() {
    return {float(state->width), float(state->height)};
}
ScreenInsets Screen::SafeInsets() {
    return state->insets;
}

Rect Screen::SafeArea() {
    const ScreenInsets& in = state->insets;
    return Rect{{0, 0}, Size()}.Inset(in.left, in.bottom, in.right, in.top);
}

glm::vec2 Screen::FromWindow(glm::vec2 windowPixel) {
    return {windowPixel.x, float(state->height) - windowPixel.y};
}

glm::vec2 Screen::ToWindow(glm::vec2 screenPoint) {
    return {screenPoint.x, float(state->height) - screenPoint.y};
}

}  // namespace engine::ui
