#pragma once
// A text in the world that fades out and removes itself once something
// enters (or leaves) its trigger volume.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Tovr {

class DisappearingText : public engine::Component {
public:
    enum class DisappearAction { OnEnter = 0, OnExit = 1 };

    engine::Handle<engine::ui::Text> Text;
    float DisappearTime = 3.0f;  // seconds
    DisappearAction Action = DisappearAction::OnEnter;

    void Fields(engine::FieldList& field) override;
    bool Fading() const { return bool(_fade); }

protected:
    void OnTriggerEnter(engine::Collider&) override;
    void OnTriggerExit(engine::Collider&) override;

private:
    engine::Routine Fade();
    engine::RoutineId _fade{};
};

}  // namespace Tovr
