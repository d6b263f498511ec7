#include "driving/race/RaceState.h"

#include "driving/checkpoints/CheckPoint.h"
#include "driving/race/RaceController.h"
#include "driving/race/RaceData.h"
#include "driving/race/RaceMember.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/World.h"

namespace Race {
namespace {

const char* PhaseName(RaceController::Phase phase) {
    switch (phase) {
        case RaceController::Phase::Countdown:
            return "countdown";
        case RaceController::Phase::Running:
            return "running";
        case RaceController::Phase::Won:
            return "won";
        case RaceController::Phase::Lost:
            return "lost";
        case RaceController::Phase::Idle:
            break;
    }
    return nullptr;
}

}  // namespace

nlohmann::json CheckPointsState() {
    nlohmann::json list = nlohmann::json::array();
    for (auto* checkPoint :
         engine::World::Current().FindObjectsOfType<CheckPoints::CheckPoint>(true)) {
        const std::string kind = checkPoint->Kind();
        if (kind.empty()) continue;
        const engine::Transform& t = checkPoint->GetObject().transform;
        const glm::vec3 p = t.Position();
        list.push_back({{"id", checkPoint->Id()},
                        {"kind", kind},
                        {"position", {p.x, p.y, p.z}},
                        {"yaw", engine::EulerFromQuat(t.Rotation()).y},
                        {"active", checkPoint->GetObject().ActiveInHierarchy()}});
    }
    return list;
}

nlohmann::json RaceStateJson() {
    RaceController* race = RaceController::instance();
    const char* phase = race ? PhaseName(race->CurrentPhase()) : nullptr;
    if (!phase) return nullptr;
    const int points = int(race->Data().Points().size());
    nlohmann::json members = nlohmann::json::array();
    for (auto& [id, member] : race->RaceMembers()) {
        if (!member) continue;
        members.push_back({{"id", id},
                           {"point", member->Progress(points)},
                           {"resets", member->resets},
                           {"finished", member->finishOrder > 0}});
    }
    return {{"phase", phase}, {"place", race->MyPlace()}, {"members", members}};
}

void AddRaceScriptState() {
    engine::ScriptHooks::AddState("checkpoints", [] { return CheckPointsState(); });
    engine::ScriptHooks::AddState("race", [] { return RaceStateJson(); });
}

}  // namespace Race
