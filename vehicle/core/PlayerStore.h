#pragma once
// The preference store that holds the player's progress (owned cars, upgrade
// levels). The app hands over the profile's store at start-up; until it does,
// progress lives in a store in memory.

namespace engine {
class Prefs;
}

namespace Tovr {

/// The store in use. Never null.
engine::Prefs& PlayerStore();

/// Installs the store to use (not owned; it must outlive its use), or with
/// null goes back to the store in memory. Reset with the other globals.
void UsePlayerStore(engine::Prefs* store);

}  // namespace Tovr
