#pragma once
// Registers the races, checkpoints, their panels and windows by the names
// content files use, and adds their script state.

namespace Race {

void RegisterRaceTypes();

}  // namespace Race
