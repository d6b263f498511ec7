#pragma once
// What the garage does in a drive, from the moment the player's car is made:
// the car wears the paint and wheels of the garage, finished and won races
// move the daily tasks on, and completed checkpoints count toward the rate-us
// prompt. Everything heard ends with the drive's car or checkpoints.

namespace Tovr {
class CarController;
}
namespace engine {
class Tracked;
}

namespace garage {

void OnDriveStart(Tovr::CarController& car);

/// Raises the round events of the daily tasks for every race finished (and
/// won) while `owner` lives.
void CountRaceRounds(const engine::Tracked& owner);

}  // namespace garage
