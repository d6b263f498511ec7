#include "control/menu/TargetFrameSwitch.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "framework/utilities/DefineHelper.h"
#include "framework/utilities/Device.h"

namespace Tovr {
namespace {
constexpr int kPhoneFramesPerSecond = 30;
constexpr int kDesktopFramesPerSecond = 60;
}  // namespace

// The cap is the device's, the one the frame-rate setting also sets, so the
// label shows it with or without a window.
void TargetFrameSwitch::Start() {
    Device::SetTargetFrameRate(DefineHelper::IsMobile() ? kPhoneFramesPerSecond
                                                        : kDesktopFramesPerSecond);
    Show();
}

void TargetFrameSwitch::OnClick() {
    Device::SetTargetFrameRate(Device::TargetFrameRate() == kDesktopFramesPerSecond
                                   ? kPhoneFramesPerSecond
                                   : kDesktopFramesPerSecond);
    Show();
}

void TargetFrameSwitch::Show() {
    if (CurrentFpsText)
        CurrentFpsText->SetText(fmt::format("Max FPS: {}", Device::TargetFrameRate()));
}

}  // namespace Tovr
