#pragma once
// Slides a panel of extra on-screen buttons open and closed.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine::ui {
class RectTransform;
}

namespace Tovr {

class MobileButtonsPanel : public engine::Component {
public:
    float CloseY = 0.0f, OpenY = 0.0f;  // the panel's anchored y when closed and open
    float OpenCloseSpeed = 1000.0f;     // units per second
    engine::Handle<engine::ui::Button> OpenButton, CloseButton;
    float TargetY = 0.0f;

    void Fields(engine::FieldList& field) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::RectTransform* RectTR = nullptr;
};

}  // namespace Tovr
