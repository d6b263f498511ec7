#pragma once
// Keeps its element on the screen's safe area, so what it holds stays clear of
// notches and rounded corners. Place it directly under a canvas.

#include "engine/core/Component.h"
#include "engine/ui/LayoutPass.h"

namespace engine::ui {

class SafeAreaPanel : public Component, public LayoutController {
public:
    void ApplyLayout() override;
};

}  // namespace engine::ui
