#pragma once
// The races' part of the script state: every checkpoint of the map, and the
// race now run (its phase, the player's place, and each member's progress,
// resets and finish).

#include <nlohmann/json.hpp>

namespace Race {

nlohmann::json CheckPointsState();
/// Null where no race has been started, or the last one was left.
nlohmann::json RaceStateJson();
void AddRaceScriptState();

}  // namespace Race
