/*
 * Runs layout, pointer events and drawing in the order they depend on each other. Both Update and
 * Draw lay out first, so hits and polygons use current rectangles. The GL batch is made on the
 * first draw that has something to show and then kept.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

Static<UiSystem*> current{nullptr};

}  // namespace

UiSystem::UiSystem() {
    *current = this;
}

UiSystem::~UiSystem() {
    // A newer system may have taken the place already; it must not be cleared by the older one's
    // end.
    if (*current == this) *current = nullptr;
}

UiSystem* UiSystem::Current() {
    return *current;
}

void UiSystem::SetScreen(int width, int height, ScreenInsets safeArea) {
    Screen::Set(width, height, safeArea);
}

void UiSystem::Update(const World& world, const Input& input) {
    std::vector<PointerState> pointers = EventSystem::PointersFrom(input);
    Update(world, pointers);
}

void UiSystem::Update(const World& world, std::span<const PointerState> pointers) {
    RunLayout(world);
    events_.Process(world, pointers);
}

void UiSystem::Draw(const World& world, int width, int height) {
    RunLayout(world);
    list_.Clear();
    BuildDrawList(world, list_);
    // Reset before the early returns, so a frame that draws nothing reports zero.
    drawCalls_ = 0;
    triangles_ = 0;
    if (list_.polygons.empty()) return;
    if (!batch_) {
        if (batchFailed_) return;
        batch_ = UiBatch::Create();
        if (!batch_) {
            // Remembered so that a failure is logged once and not retried every frame.
            batchFailed_ = true;
            LogError("[UI] the 2D layer could not be made; the interface will not draw");
            return;
        }
    }
    batch_->Begin(width, height);
    PaintDrawList(list_, *batch_, height);
    batch_->End();
    drawCalls_ = batch_->DrawCalls();
    triangles_ = batch_->TriangleCount();
}

}  // namespace engine::ui
