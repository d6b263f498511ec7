#pragma once
// What test scripts read of the garage and do to it: the state keys `wallet`
// {soft, hard} and `garage` {current, owned, the current car's paint, camber,
// clearance and upgrade levels, and the body colour of the player's car in a drive};
// `clock ISO-TIME` and `clock +N[d|h|m]`, which move the calendar clock; and
// `restart`, which reopens the player's store from its file, forgets
// everything the garage, wallet, calendar and tasks had read, and loads the
// main menu again, as a new start of the game would.

namespace garage {

void AddGarageScriptHooks();
/// Forgets the garage's loaded state, so that the next use reads the store.
void ForgetLoadedState();

}  // namespace garage
