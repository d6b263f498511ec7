#include "control/menu/TargetFrameSwitch.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"
#include "framework/utilities/DefineHelper.h"

namespace Tovr {
namespace {
engine::Window* TheWindow() {
    return engine::Runtime::Exists() ? engine::Runtime::Get().GetWindow() : nullptr;
}
}  // namespace

void TargetFrameSwitch::Start() {
    if (auto* window = TheWindow()) window->SetTargetFrameRate(DefineHelper::IsMobile() ? 30 : 60);
    Show();
}

void TargetFrameSwitch::OnClick() {
    if (auto* window = TheWindow())
        window->SetTargetFrameRate(window->TargetFrameRate() == 60 ? 30 : 60);
    Show();
}

void TargetFrameSwitch::Show() {
    const int rate = TheWindow() ? TheWindow()->TargetFrameRate() : 0;
    if (CurrentFpsText) CurrentFpsText->SetText(fmt::format("Max FPS: {}", rate));
}

}  // namespace Tovr
