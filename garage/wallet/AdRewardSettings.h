#pragma once
// Hands the advertising services the ad settings authored in the game data,
// so that what an ad pays at each place is what the designers set there.

namespace garage {

/// Installs the settings as the services' source, unless one is set already.
void UseGameDataAdSettings();

}  // namespace garage
