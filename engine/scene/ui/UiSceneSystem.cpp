/*
 * Bridges the runtime and the interface: AfterPhysics hands over the screen before updating, so
 * the update works with this frame's size and insets, and Draw adds the interface's figures to the
 * frame's totals.
 */
#include "engine/scene/ui/UiSceneSystem.h"

#include "engine/scene/Runtime.h"

namespace engine {

void UiSceneSystem::AfterPhysics() {
    const SafeAreaInsets safe = runtime_.SafeArea();
    const ui::ScreenInsets insets{float(safe.left), float(safe.top), float(safe.right),
                                  float(safe.bottom)};
    interface_.SetScreen(runtime_.ScreenWidth(), runtime_.ScreenHeight(), insets);
    interface_.Update(runtime_.GetWorld(), runtime_.GetInput());
}

void UiSceneSystem::Draw(int width, int height) {
    interface_.Draw(runtime_.GetWorld(), width, height);
    runtime_.AddDrawStats(interface_.DrawCalls(), int64_t(interface_.Triangles()));
}

}  // namespace engine
