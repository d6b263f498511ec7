#pragma once
// Caps the frame rate at 30 or 60 frames a second and shows the cap; a press
// on its object switches between the two.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace Tovr {

class TargetFrameSwitch : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Handle<engine::ui::Text> CurrentFpsText;

    void Fields(engine::FieldList& field) override { field("CurrentFpsText", CurrentFpsText); }
    void OnClick();

    unsigned HandledPointerEvents() const override { return engine::ui::kPointerPress; }
    void OnPointerClick(const engine::ui::PointerEventData&) override { OnClick(); }

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace Tovr
