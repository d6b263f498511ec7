#pragma once
// The live order of a bot race: the player and the four bots ranked by who
// has crossed the finish (in the order they crossed it), then by points
// passed, laps included, then by distance to the next point. The bot race
// updates it once a second for the HUD and again the moment the player
// finishes, so the result is never read from an old order.

#include <vector>

#include "engine/core/Handle.h"

namespace Race {

class RaceMember;
struct RaceData;

class CarPositionCalculator {
public:
    CarPositionCalculator(std::vector<engine::Handle<RaceMember>> members, const RaceData& data);

    /// Measures every member and sorts the list; tells each bot's label its place.
    void Update();
    /// The first of the last update is the player.
    bool IsMyWin() const;
    const std::vector<engine::Handle<RaceMember>>& RaceMembers() const { return members_; }
    /// The player's place in the last update, 1 first; 0 without the player.
    int MyPlace() const;

private:
    std::vector<engine::Handle<RaceMember>> members_;
    const RaceData* data_;
};

}  // namespace Race
