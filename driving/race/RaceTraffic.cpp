/*
 * Each look sorts the active traffic cars into those that leave now, those that are still waiting
 * and those that need no watching. The waiting times pass from one look to the next through
 * still_, so the seconds given must be the time since the last look.
 */
#include "driving/race/RaceTraffic.h"

#include <glm/geometric.hpp>

#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Object.h"

namespace Race {

namespace {

// Splits the offset into a part along the heading and the rest, which needs a forward of unit
// length. A car 20 m ahead and 5 m aside is in the way; at 8 m aside it is not.
bool InTheWay(const RaceTraffic::Racer& racer, glm::vec3 car) {
    const glm::vec3 d = car - racer.position;
    const float along = glm::dot(d, racer.forward);
    const float aside = glm::length(d - racer.forward * along);
    return along > 0.0f && along < RaceTraffic::kAheadMetres && aside < RaceTraffic::kAsideMetres;
}

}  // namespace

void RaceTraffic::Step(const std::vector<Racer>& racers, glm::vec3 viewer, float seconds) {
    TrafficSystem* system = TrafficSystem::Instance();
    if (!system) return;
    std::map<const TrafficCar*, float> still;
    std::vector<TrafficCar*> leaving;
    for (TrafficCar* car : system->Cars()) {
        if (!car->GetObject().ActiveInHierarchy()) continue;
        const glm::vec3 p = car->GetTransform().Position();
        bool near = false, inTheWay = false;
        for (const Racer& racer : racers) {
            near = near || glm::distance(p, racer.position) < kNearMetres;
            inTheWay = inTheWay || (racer.bot && InTheWay(racer, p));
        }
        // A blocking car in the player's view falls through to the waiting test instead.
        if (inTheWay && !TrafficSystem::InTheFieldOfVision(viewer, p)) {
            leaving.push_back(car);
            continue;
        }
        if (!near || car->GetSpeed() >= kStillKmh) continue;
        auto it = still_.find(car);
        const float waited = (it == still_.end() ? 0.0f : it->second) + seconds;
        if (waited > kPatienceSeconds)
            leaving.push_back(car);
        else
            still[car] = waited;
    }
    // Replacing the whole map resets cars that moved or left.
    still_ = std::move(still);
    for (TrafficCar* car : leaving)  // leaving changes the system's list
        car->Kill();
}

}  // namespace Race
