/*
 * Keeps a set of game events in one shared hub and passes news from whoever raises it to whoever
 * subscribed, so that neither side has to know the other. Listeners take an event by reference
 * from a static accessor and subscribe to it; raisers reach the same hub through RaiseIfHeard().
 * When the engine resets its statics, all the events are emptied at once.
 */
#include "framework/utilities/mv_EventHandler.h"

#include "engine/core/Statics.h"

namespace {

struct Hub {
    engine::Event<float> fall;
    engine::Event<std::string, std::string, std::string, std::string, int, int> killFeed;
    engine::Event<int> pickUp;
    engine::Event<> roundEnd, winRound, smallImpact, death, spawn, matchStart;
    engine::Event<bool, bool, bool, bool, bool> effectChange;

    // An event added to the hub has to be cleared here too, or its listeners would outlive a reset
    // of the statics.
    void Clear() {
        fall.Clear(), killFeed.Clear(), pickUp.Clear(), roundEnd.Clear(), winRound.Clear();
        smallImpact.Clear(), death.Clear(), spawn.Clear(), matchStart.Clear();
        effectChange.Clear();
    }
};

// Built on the first call, so it exists whichever static initialiser asks for it first.
Hub& Events() {
    static Hub hub;
    return hub;
}

// The comma expression registers the reset during static initialisation; the constant only gives
// that call a place to run.
const bool kReset = (engine::OnResetStatics([] { Events().Clear(); }), true);

template <class E, class... Args>
void RaiseIfHeard(E& event, Args... args) {
    if (!event.Empty()) event.Raise(args...);
}

}  // namespace

engine::Event<float>& mv_EventHandler::OnFall() {
    return Events().fall;
}
engine::Event<std::string, std::string, std::string, std::string, int, int>&
mv_EventHandler::onKillFeed() {
    return Events().killFeed;
}
engine::Event<int>& mv_EventHandler::onPickUpItem() {
    return Events().pickUp;
}
engine::Event<>& mv_EventHandler::OnRoundEnd() {
    return Events().roundEnd;
}
engine::Event<>& mv_EventHandler::OnWinRound() {
    return Events().winRound;
}
engine::Event<>& mv_EventHandler::OnSmallImpact() {
    return Events().smallImpact;
}
engine::Event<>& mv_EventHandler::onLocalPlayerDeath() {
    return Events().death;
}
engine::Event<>& mv_EventHandler::onLocalPlayerSpawn() {
    return Events().spawn;
}
engine::Event<bool, bool, bool, bool, bool>& mv_EventHandler::OnEffectChange() {
    return Events().effectChange;
}
engine::Event<>& mv_EventHandler::onMatchStart() {
    return Events().matchStart;
}

void mv_EventHandler::PickUpEvent(int amount) {
    RaiseIfHeard(Events().pickUp, amount);
}
void mv_EventHandler::OnRoundEndEvent() {
    RaiseIfHeard(Events().roundEnd);
}
void mv_EventHandler::OnWinRoundEvent() {
    RaiseIfHeard(Events().winRound);
}
void mv_EventHandler::OnSmallImpactEvent() {
    RaiseIfHeard(Events().smallImpact);
}
void mv_EventHandler::PlayerLocalDeathEvent() {
    RaiseIfHeard(Events().death);
}
void mv_EventHandler::PlayerLocalSpawnEvent() {
    RaiseIfHeard(Events().spawn);
}
void mv_EventHandler::PlayerLocalSpawnEvent(bool a, bool b, bool c, bool d, bool e) {
    RaiseIfHeard(Events().effectChange, a, b, c, d, e);
}
// The five flags reach listeners by position alone. As all are bool, swapping two still compiles
// and silently changes what is reported.
void mv_EventHandler::SetEffectChange(bool a, bool b, bool c, bool d, bool e) {
    RaiseIfHeard(Events().effectChange, a, b, c, d, e);
}
void mv_EventHandler::CallOnMatchStart() {
    RaiseIfHeard(Events().matchStart);
}
