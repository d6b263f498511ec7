/*
 * Puts an empty handler on each event while the set is being built, ahead of any later subscriber;
 * an event added to the class needs its own line here.
 */
#include "driving/race/RaceEvents.h"

namespace Race {

RaceEvents::RaceEvents() {
    onPrepare.Subscribe([](RaceController&) {});
    onStart.Subscribe([](RaceController&) {});
    onRestart.Subscribe([](RaceController&) {});
    onRetry.Subscribe([](RaceController&) {});
    onFinish.Subscribe([](RaceController&) {});
    onLeave.Subscribe([](RaceController&) {});
    onComplete.Subscribe([](RaceController&, bool) {});
    onPointEnter.Subscribe([](int, int) {});
}

}  // namespace Race
