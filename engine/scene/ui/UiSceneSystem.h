#pragma once
// The interface in the running game: before the game's update it gives the
// interface the screen, its safe area and this frame's pointers; after the
// world is drawn it draws the canvases on top and adds their draw figures to
// the frame's.

#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class UiSceneSystem : public RuntimeSystem {
public:
    explicit UiSceneSystem(Runtime& runtime) : runtime_(runtime) {}

    void AfterPhysics() override;
    void Draw(int width, int height) override;
    ui::UiSystem& Interface() { return interface_; }

private:
    Runtime& runtime_;
    ui::UiSystem interface_;
};

}  // namespace engine
