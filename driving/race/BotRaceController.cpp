/*
 * Runs a race against bots by adding to the stages of the shared race flow. The bots are made at
 * the countdown's midpoint, the ranking is built once they report ready, and a routine refreshes
 * it from the start until the race ends. Gate entries advance a member's lap, last point and
 * finish number, which the ranking then reads. Where an override calls the base matters, because
 * the base may run the whole countdown before it returns.
 */
#include "driving/race/BotRaceController.h"

#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/BotCarsController.h"
#include "driving/race/CarPositionCalculator.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "framework/routines/CoroutineContainer.h"
#include "vehicle/car/CarController.h"

namespace Race {
namespace {

engine::Static<std::shared_ptr<BotRaceController>> single;

// Loops until StopObserving stops it. The first order comes a frame after Go, the next a second
// later.
engine::Routine Observe(BotRaceController* race) {
    co_await engine::NextFrame{};
    for (;;) {
        race->UpdateOrder();
        co_await engine::Seconds{BotRaceController::kOrderIntervalSeconds};
    }
}

}  // namespace

BotRaceController& BotRaceController::Instance() {
    // make_shared cannot reach the private constructor, hence the plain new.
    if (!*single) *single = std::shared_ptr<BotRaceController>(new BotRaceController());
    return **single;
}

BotRaceController::~BotRaceController() = default;

void BotRaceController::StartRace(CheckPoints::BotRace& raceStart) {
    // One subscription, however the last race ended.
    UnsubscribeCarsCreate();
    // This and the start point come before the base call: without a race panel the base runs
    // midpoint and start at once, and the bots are made there.
    carsCreate_ = BotCarsController::onCarsCreate().Subscribe([this] { OnCarsCreated(); });
    _startPoint = &raceStart;
    RaceController::StartRace(raceStart);
    ArmPanel();
}

void BotRaceController::ArmPanel() {
    if (auto* gui = raceGUI(); gui && _startPoint) gui->Initialize(_startPoint->BotRaceData());
}

void BotRaceController::UnsubscribeCarsCreate() {
    BotCarsController::onCarsCreate().Unsubscribe(carsCreate_);
    carsCreate_ = {};
}

void BotRaceController::OnCarsCreated() {
    std::vector<engine::Handle<RaceMember>> members;
    for (auto& [id, member] : RaceMembers())
        members.push_back(member);
    // The calculator gets its own list of handles, so the player's place can still be read after
    // OnFinish empties the member map.
    calculator_ = std::make_unique<CarPositionCalculator>(std::move(members), Data());
}

void BotRaceController::AddMe() {
    // OnFinish and OnRestart empty the map, so a new run has to put the player back.
    if (myCar) RaceMembers()[RaceMember::MY_ID] = myCar->GetObject().GetComponent<RaceMember>();
}

void BotRaceController::UpdateOrder() {
    if (!calculator_) return;
    calculator_->Update();
    if (auto* gui = raceGUI()) gui->UpdatePosition(*this, calculator_->RaceMembers());
}

int BotRaceController::MyPlace() const {
    return calculator_ ? calculator_->MyPlace() : 0;
}

void BotRaceController::StopObserving() {
    if (_positionObserving) CoroutineContainer::Stop(_positionObserving);
    _positionObserving = {};
}

void BotRaceController::OnRetry() {
    RaceController::OnRetry();
    ArmPanel();
    AddMe();
}

void BotRaceController::OnHalfTime() {
    // Crossings take ++finished_, so the first finisher of the new run gets 1.
    finished_ = 0;
    if (_startPoint) BotCarsController::Create(*_startPoint);
    RaceController::OnHalfTime();
}

void BotRaceController::OnRetryHalfTime() {
    finished_ = 0;
    if (_startPoint) BotCarsController::Create(*_startPoint);
    RaceController::OnRetryHalfTime();
}

void BotRaceController::Go() {
    StopObserving();
    _positionObserving = CoroutineContainer::Start(Observe(this));
    BotCarsController::OnRaceStart();
    RaceController::Go();
}

void BotRaceController::OnPointEnter(CheckPoints::RaceWayPoint& point, int index, int memberId) {
    auto it = RaceMembers().find(memberId);
    if (it == RaceMembers().end() || !it->second) return;
    RaceMember& member = *it->second;
    if (member.finishOrder > 0) return;
    // With lastPoint 2, gate 4 gives 2 and is ignored, while gate 3 gives 1 and counts.
    if (index - member.lastPoint > 1) return;  // a skipped point does not count
    RaceController::OnPointEnter(point, index, memberId);
    member.lastPoint = index;
    const bool last = IsLastPoint(index);
    // In a two-lap race the first crossing of the last point gives 0 + 1 < 2 and opens another
    // lap; the second gives 1 + 1 and finishes.
    const bool lapsDone = member.lap + 1 >= Data().Laps();
    if (last && !lapsDone) {
        ++member.lap;
        member.lastPoint = -1;  // the first point comes next
    } else if (last) {
        member.finishOrder = ++finished_;
    }
    if (memberId == RaceMember::MY_ID) {
        // The player's finish number is already set, so the fresh sort in the callback judges the
        // win on this very crossing.
        PlayerLapStep(point, index, [this] {
            UpdateOrder();
            return calculator_ && calculator_->IsMyWin();
        });
        return;
    }
    if (last && lapsDone) BotCarsController::StopOne(memberId);
}

void BotRaceController::OnFinish(bool victory) {
    StopObserving();
    // The result is already decided, so members and bots can go. The subscription to the bots'
    // creation stays: a retry after a loss makes new bots and needs a new calculator.
    RaceMembers().clear();
    BotCarsController::OnRaceFinish();
    RaceController::OnFinish(victory);
}

void BotRaceController::OnComplete(bool victory) {
    RaceController::OnComplete(victory);
    UnsubscribeCarsCreate();
}

void BotRaceController::OnGameExit() {
    RaceController::OnGameExit();
    BotCarsController::OnGameExit();
    UnsubscribeCarsCreate();
    StopObserving();
    // The calculator points into the start's race data, which it must not outlive.
    calculator_.reset();
}

void BotRaceController::OnRestart() {
    StopObserving();
    RaceMembers().clear();
    // The player is back in the map before the base call, which may start the countdown, and with
    // it the bots, at once.
    AddMe();
    ArmPanel();
    BotCarsController::OnRaceFinish();
    RaceController::OnRestart();
}

void BotRaceController::OnLeave() {
    StopObserving();
    BotCarsController::OnRaceFinish();
    RaceController::OnLeave();
    UnsubscribeCarsCreate();
}

}  // namespace Race
