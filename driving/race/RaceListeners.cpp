/*
 * Passes race events on to the music and to the resetter of the player's car. Prepare hands the
 * resetter the start point and the waypoints, point entries move it along, and leaving or
 * completing the race takes them away again. The car is looked up afresh at each event, so nothing
 * here holds on to it between races.
 */
#include "driving/race/RaceListeners.h"

#include <vector>

#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/RaceController.h"
#include "driving/race/RaceEvents.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "engine/core/Object.h"
#include "framework/audio/AudioManager.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace Race {
namespace {

// Null when there is no player's car or its resetter is of another kind; the callers then skip the
// resetter, while the music still gets its call.
RaceResetter* PlayerRaceResetter() {
    auto* car = RaceScene::PlayerCar();
    return car ? dynamic_cast<RaceResetter*>(car->GetResetter()) : nullptr;
}

void GiveRaceToPlayerResetter(RaceController& race) {
    RaceResetter* resetter = PlayerRaceResetter();
    auto* start = RaceController::StartPoint();
    if (!resetter || !start) return;
    std::vector<engine::Object*> points;
    // A missing waypoint keeps its slot as null, so positions here still match the waypoint
    // indices of onPointEnter: with the second of three gone, index 2 is still the third.
    for (const auto& point : race.Data().Points())
        points.push_back(point ? &point->GetObject() : nullptr);
    resetter->SetRace(start->GetStartPoint(), points);
}

// A null start and an empty list end the race for the resetter.
void EndPlayerResetterRace() {
    if (RaceResetter* resetter = PlayerRaceResetter()) resetter->SetRace(nullptr, {});
}

}  // namespace

void ConnectSceneListeners(RaceEvents& events) {
    events.onPrepare.Subscribe([](RaceController& race) {
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnRacePrepare();
        GiveRaceToPlayerResetter(race);
    });
    events.onLeave.Subscribe([](RaceController&) {
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnRaceLeave();
        EndPlayerResetterRace();
    });
    events.onComplete.Subscribe([](RaceController&, bool won) {
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnRaceComplete(won);
        EndPlayerResetterRace();
    });
    events.onPointEnter.Subscribe([](int index, int memberId) {
        // Bots raise this event too; their points must not advance the player's resetter.
        if (memberId != RaceMember::MY_ID) return;
        if (RaceResetter* resetter = PlayerRaceResetter()) resetter->OnPointEnter(index, memberId);
    });
}

}  // namespace Race
