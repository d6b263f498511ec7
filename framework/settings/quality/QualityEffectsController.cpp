/*
 * Keeps the current quality level and its change event behind accessor functions, so both are
 * built on first use. Setting a level notifies the event's handlers but does not itself touch the
 * scene; UpdateSceneQuality, called after it, makes the components read the new level.
 */
#include "framework/settings/quality/QualityEffectsController.h"

#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace OptionSettings::Quality {

namespace {

struct QualityState {
    QualityEffectsController::QualityLevel level = QualityEffectsController::QualityLevel::Low;
};

QualityState& State() {
    static engine::Static<QualityState> state;
    return *state;
}

engine::Event<int>& ChangeEvent() {
    static engine::Event<int> event;
    // The initializer of this static runs once, so the reset hook is registered a single time
    // however often the event is fetched.
    static const bool filled = [] {
        auto fill = [] { ChangeEvent().Clear(), ChangeEvent().Subscribe([](int) {}); };
        engine::OnResetStatics(fill);
        return true;
    }();
    (void)filled;
    if (event.Empty()) event.Subscribe([](int) {});
    return event;
}

}  // namespace

QualityEffectsController::QualityLevel QualityEffectsController::CurrentQualityLevel() {
    return State().level;
}

void QualityEffectsController::SetCurrentQualityLevel(QualityLevel level) {
    State().level = level;
    // Raised after the store, so a handler that asks for CurrentQualityLevel already gets the new
    // level.
    ChangeEvent().Raise(static_cast<int>(level));
}

engine::Event<int>& QualityEffectsController::onChange() {
    return ChangeEvent();
}

void QualityEffectsController::UpdateSceneQuality() {
    if (!engine::World::HasCurrent()) return;
    for (SetupQualityEffectBase* effect :
         engine::World::Current().FindObjectsOfType<SetupQualityEffectBase>())
        effect->UpdateQuality();
}

}  // namespace OptionSettings::Quality
