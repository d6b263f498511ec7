#pragma once
// What the interface shows and what a player could press, for the script
// runner and for tests: find an element by name, tell whether it is on screen,
// visible and not covered, and where to press it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

enum class TapStatus {
    Ok,
    NotFound,   // no active element of that name
    Hidden,     // faded out, empty, or cut away by a mask
    OffScreen,  // its centre lies outside the screen
    Covered,    // something else takes the press at its centre
};

struct TapTarget {
    TapStatus status = TapStatus::NotFound;
    Object* object = nullptr;
    glm::vec2 screenPoint{0.0f};  // centre, screen pixels (bottom-left origin)
    glm::vec2 windowPixel{0.0f};  // the same in window pixels (top-left origin), as input reports
    std::string reason;           // why it cannot be pressed, for the script's message

    bool Ok() const { return status == TapStatus::Ok; }
};

/// The element of that name that a press at its centre would reach. When
/// several active elements share the name, the topmost one that can be
/// pressed wins.
TapTarget FindTapTarget(const World& world, std::string_view name);

/// Names of the buttons and toggles that a press would reach now and that are
/// interactable, in drawing order, each once.
std::vector<std::string> TappableControls(const World& world);

/// The texts on screen (not faded out, not cut away), without markup, in drawing order.
std::vector<std::string> VisibleTexts(const World& world);

}  // namespace engine::ui
