/*
 * The two buttons set TargetY and swap their own visibility, and Update moves the panel toward
 * that height at a steady speed. A click halfway through a slide simply turns it round from where
 * it is.
 */
#include "control/hud/MobileButtonsPanel.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tovr {

void MobileButtonsPanel::Fields(engine::FieldList& field) {
    field("CloseY", CloseY);
    field("OpenY", OpenY);
    field("OpenCloseSpeed", OpenCloseSpeed);
    field("OpenButton", OpenButton);
    field("CloseButton", CloseButton);
    field("TargetY", TargetY);
}

void MobileButtonsPanel::Start() {
    if (OpenButton) OpenButton->GetObject().SetActive(true);
    if (CloseButton) CloseButton->GetObject().SetActive(false);
    RectTR = GetObject().GetComponent<engine::ui::RectTransform>();
    if (RectTR) RectTR->anchoredPosition.y = CloseY;
    // The subscriptions below copy this lambda, which holds just the component pointer, so they
    // outlive Start without a dangling reference.
    auto show = [this](bool open) {
        TargetY = open ? OpenY : CloseY;
        if (OpenButton) OpenButton->GetObject().SetActive(!open);
        if (CloseButton) CloseButton->GetObject().SetActive(open);
    };
    if (OpenButton) OpenButton->onClick.Subscribe(*this, [show] { show(true); });
    if (CloseButton) CloseButton->onClick.Subscribe(*this, [show] { show(false); });
}

void MobileButtonsPanel::Update() {
    // The exact comparison ends the movement because MoveTowards stops on the target instead of
    // passing it. At the default speed a 0.02 s frame covers up to 20 units.
    if (!RectTR || RectTR->anchoredPosition.y == TargetY) return;
    RectTR->anchoredPosition.y = engine::MoveTowards(RectTR->anchoredPosition.y, TargetY,
                                                     OpenCloseSpeed * engine::Time::deltaTime);
}

}  // namespace Tovr
