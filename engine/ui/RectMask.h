#pragma once
// Clips everything below its element to the element's rectangle, for drawing
// and for pointers alike; scroll views put one on their viewport.

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
