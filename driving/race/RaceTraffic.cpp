#include "driving/race/RaceTraffic.h"

#include <glm/geometric.hpp>

#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Object.h"

namespace Race {

void RaceTraffic::Step(const std::vector<glm::vec3>& racers, float seconds) {
    TrafficSystem* system = TrafficSystem::Instance();
    if (!system) return;
    std::map<const TrafficCar*, float> still;
    std::vector<TrafficCar*> leaving;
    for (TrafficCar* car : system->Cars()) {
        if (!car->GetObject().ActiveInHierarchy() || car->GetSpeed() >= kStillKmh) continue;
        const glm::vec3 p = car->GetTransform().Position();
        bool near = false;
        for (const glm::vec3& racer : racers)
            near = near || glm::distance(p, racer) < kNearMetres;
        if (!near) continue;
        auto it = still_.find(car);
        const float waited = (it == still_.end() ? 0.0f : it->second) + seconds;
        if (waited > kPatienceSeconds)
            leaving.push_back(car);
        else
            still[car] = waited;
    }
    still_ = std::move(still);
    for (TrafficCar* car : leaving) {  // leaving changes the system's list
        car->Kill();
        ++cleared_;
    }
}

}  // namespace Race
