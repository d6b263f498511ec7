/*
 * Reports checkpoints and the current race as JSON for scripts, and adds a command that places the
 * player's car at a checkpoint. AddRaceScriptState registers all three with the script hooks; the
 * two states are built anew at each request and change nothing in the race. Only visit acts on the
 * scene.
 */
#include "driving/race/RaceState.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driving/checkpoints/CheckPoint.h"
#include "driving/race/RaceController.h"
#include "driving/race/RaceData.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "driving/race/TimeRaceController.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Physics.h"
#include "vehicle/car/CarController.h"

namespace Race {
namespace {

// Idle has no name: the null returned for it makes RaceStateJson report no race at all, just as
// when there is no controller.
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
        // A checkpoint with an empty kind is left out here, and visit refuses it as well, so the
        // ids listed are the ones that can be visited.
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
    // The null pointer becomes a JSON null, not an empty object.
    if (!phase) return nullptr;
    // Points per lap, needed to turn lap and last point into one rising number: with 5 points, a
    // member on lap 1 at point 2 reports 1 * 5 + 2 = 7.
    const int points = int(race->Data().Points().size());
    nlohmann::json members = nlohmann::json::array();
    for (auto& [id, member] : race->RaceMembers()) {
        // The handle may outlive its car's member; such an entry is skipped, so the list can be
        // shorter than the map.
        if (!member) continue;
        const glm::vec3 p = member->GetObject().transform.Position();
        members.push_back({{"id", id},
                           {"position", {p.x, p.y, p.z}},
                           {"point", member->Progress(points)},
                           {"resets", member->resets},
                           {"finished", member->finishOrder > 0}});
    }
    nlohmann::json state = {{"phase", phase}, {"place", race->MyPlace()}, {"members", members}};
    // Only a time race has timeLeft. It is held at 0 from below, so a script never reads a
    // negative time.
    if (auto* timed = dynamic_cast<TimeRaceController*>(race))
        state["timeLeft"] = std::max(0.0f, timed->TimeLeft());
    return state;
}

namespace {

// "visit ID [BACK]": the player's car stands still on the ground BACK metres
// (0 by default) before the checkpoint ID, facing along it.
std::optional<std::string> Visit(const std::vector<std::string>& words) {
    if (words.empty() || words.size() > 2) return "visit ID [BACK]";
    int id = 0;
    float back = 0.0f;
    // stoi and stof throw on text that is no number and on values out of range; both end in the
    // same message.
    try {
        id = std::stoi(words[0]);
        if (words.size() == 2) back = std::stof(words[1]);
    } catch (...) {
        return "visit takes numbers";
    }
    Tovr::CarController* car = RaceScene::PlayerCar();
    if (!car) return "visit: there is no player's car";
    for (auto* checkPoint :
         engine::World::Current().FindObjectsOfType<CheckPoints::CheckPoint>(true)) {
        if (checkPoint->Id() != id || checkPoint->Kind().empty()) continue;
        const engine::Transform& t = checkPoint->GetObject().transform;
        // Only the yaw is kept, so a tilted checkpoint does not tilt the car, and the step back
        // stays level.
        const glm::quat rotation =
            engine::QuatFromEuler({0, engine::EulerFromQuat(t.Rotation()).y, 0});
        // Back is measured along the checkpoint's facing: at yaw 0 and BACK 10, a checkpoint at z
        // 50 puts the car at z 40. A negative value puts it beyond the checkpoint.
        glm::vec3 at = t.Position() - rotation * glm::vec3(0, 0, back);
        engine::RaycastHit hit;
        constexpr float kAbove = 30.0f;  // metres; from over any ramp or kerb
        const unsigned ground = engine::Layers::Mask({"Road", "Grass", "Dirt", "Default"});
        // The ray starts 30 m above the checkpoint's height and runs 60 m down, so for a
        // checkpoint at height 5 it covers 35 to -25. If it hits none of the listed layers, the
        // car keeps the checkpoint's height.
        if (engine::Physics::Raycast(at + glm::vec3(0, kAbove, 0), {0, -1, 0}, 2 * kAbove, hit,
                                     ground, false))
            at.y = hit.point.y;
        car->ResetToRoad(at, rotation);
        // No value means success; a returned string is the error text. The first checkpoint that
        // matches ends the search.
        return std::nullopt;
    }
    return "visit: no checkpoint " + words[0];
}

}  // namespace

void AddRaceScriptState() {
    engine::ScriptHooks::AddState("checkpoints", [] { return CheckPointsState(); });
    engine::ScriptHooks::AddState("race", [] { return RaceStateJson(); });
    engine::ScriptHooks::AddCommand("visit", Visit);
}

}  // namespace Race
