/*
 * The trigger event chosen by Action starts a single fade, which lowers the text's alpha each
 * frame and finally destroys the owning object.
 */
#include "control/menu/DisappearingText.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tovr {

void DisappearingText::Fields(engine::FieldList& field) {
    field("Text", Text);
    field("DisappearTime", DisappearTime);
    field("Action", Action);
}

void DisappearingText::OnTriggerEnter(engine::Collider&) {
    if (Action == DisappearAction::OnEnter && !_fade) _fade = StartRoutine(Fade());
}

void DisappearingText::OnTriggerExit(engine::Collider&) {
    if (Action == DisappearAction::OnExit && !_fade) _fade = StartRoutine(Fade());
}

engine::Routine DisappearingText::Fade() {
    float timer = DisappearTime;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        // With 3 seconds set, alpha is 0.5 after 1.5. A time of zero skips the loop, and the
        // object goes at once.
        if (Text) Text->color.a = DisappearTime > 0.0f ? timer / DisappearTime : 0.0f;
        co_await engine::NextFrame{};
    }
    GetWorld().Destroy(&GetObject());
}

}  // namespace Tovr
