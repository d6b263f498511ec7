/*
 * Takes a race from its start checkpoint to the payout. StartRace shows a countdown whose midpoint
 * places the car and sets up the gates and whose end starts the run; gate entries then carry the
 * player through the laps to a finish. A win closes the race and, after a banner, offers the
 * reward, while a loss stays open until the player retries or declines. The stages are virtual
 * steps for derived races, and the current controller, start point, events and decline count are
 * shared between controllers.
 */
#include "driving/race/RaceController.h"

#include <memory>

#include "control/ai/AIPath.h"
#include "driving/checkpoints/CheckPointManager.h"
#include "driving/checkpoints/Payout.h"
#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/checkpoints/WatchAdSettings.h"
#include "driving/race/RaceData.h"
#include "driving/race/RaceListeners.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "driving/race/RaceSupport.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DoubleReward.h"
#include "driving/ui/StartRace.h"
#include "driving/ui/race/RaceGUI.h"
#include "driving/ui/race/RaceTurn.h"
#include "driving/ui/windows/RaceWindows.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "framework/routines/CoroutineContainer.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/ads/RewardSettingsAds.h"
#include "vehicle/car/CarController.h"

namespace Race {
namespace {

// instance and startPoint go on naming the last race after it ends, so code that needs a running
// race must check active_ as well.
struct Globals {
    RaceController* instance = nullptr;
    engine::Handle<CheckPoints::RaceStart> startPoint;
    std::shared_ptr<RaceEvents> events;
    int victoryWithoutAdNumber = 0;
};

engine::Static<Globals> globals;

constexpr float kFinishWindowSeconds = 1.0f;  // game time

constexpr float kTrafficLookSeconds = 1.0f;  // game time

// Has no end of its own and is stopped by WatchTraffic. The wait doubles as the elapsed time
// handed to the step.
engine::Routine TrafficWatch(RaceController* race) {
    for (;;) {
        co_await engine::Seconds{kTrafficLookSeconds};
        race->TrafficStep(kTrafficLookSeconds);
    }
}

// The callback is taken by value because the routine's frame has to keep it across the wait.
engine::Routine WinRoutine(std::function<void()> afterFinishWindow) {
    FinishWindow::Show();
    co_await engine::Seconds{kFinishWindowSeconds};
    FinishWindow::HideShown();
    afterFinishWindow();
}

}  // namespace

RaceController::RaceController() = default;

// The controllers live as long as the process's global state and go with it,
// events and routine host included, so there is nothing to undo here.
RaceController::~RaceController() = default;

RaceController* RaceController::instance() {
    return globals->instance;
}

CheckPoints::RaceStart* RaceController::StartPoint() {
    return globals->startPoint.Get();
}

RaceEvents& RaceController::Events() {
    // Listeners are connected once, on the first request, and then serve later races too.
    if (!globals->events) {
        globals->events = std::make_shared<RaceEvents>();
        ConnectSceneListeners(*globals->events);
    }
    return *globals->events;
}

int RaceController::VictoryWithoutAdNumber() {
    return globals->victoryWithoutAdNumber;
}

Tovr::CarController* RaceController::MyCar() const {
    return myCar.Get();
}

const RaceData& RaceController::Data() const {
    // Returned when no start point is alive, so that callers get a valid reference in either case.
    static const RaceData empty;
    auto* start = StartPoint();
    return start ? start->GetRaceData() : empty;
}

bool RaceController::IsLastPoint(int index) const {
    // With 5 points, index 4 is the last.
    return index + 1 == int(Data().Points().size());
}

RaceGUI* RaceController::raceGUI() const {
    return RaceScene::RacePanel();
}

void RaceController::StartRace(CheckPoints::RaceStart& raceStart) {
    globals->instance = this;
    active_ = true;
    // Made once per controller and left alone by Unsubscribe: a win can still be unpaid after its
    // race has closed, and leaving the scene must pay it.
    if (!gameExit_) gameExit_ = RaceScene::onGameExit().Subscribe([this] { OnGameExit(); });
    globals->startPoint = &raceStart;
    raceStart.Enable(false);
    Tovr::AIPath::SetRacePath(raceStart.AIPath());
    // Laps still to come after the current one: a three-lap race starts at 2.
    lapsLeft = raceStart.GetRaceData().Laps() - 1;
    RaceScene::SetSwitchablePanelActive(false);
    if (auto* panels = RaceScene::Panels())
        if (auto* start = panels->StartRace()) start->Hide();
    myCar = RaceScene::PlayerCar();
    members_.clear();
    if (myCar) {
        auto* member = myCar->GetObject().GetComponent<RaceMember>();
        // The component may still be on the car from an earlier race, so it is added only when
        // missing.
        if (!member) {
            member = myCar->GetObject().AddComponent<RaceMember>();
            member->Initialize(myCar.Get(), RaceMember::MY_ID);
        }
        members_[RaceMember::MY_ID] = member;
    }
    if (myCar) RaceSupport::EnsureFor(*myCar);
    // A start that follows another without a proper end would otherwise leave two pause handlers.
    RaceScene::onPause().Unsubscribe(pause_);
    pause_ = RaceScene::onPause().Subscribe([this](bool paused) { OnPause(paused); });
    // Comes last because it may run the whole countdown before returning, and that needs the car,
    // members and laps set above.
    ShowPrepareGUI();
}

void RaceController::ShowPrepareGUI() {
    phase_ = Phase::Countdown;
    if (auto* gui = raceGUI()) {
        gui->ShowPrepareTimer([this] { OnHalfTime(); }, [this] { Go(); });
        return;
    }
    engine::LogError("[RaceController::ShowPrepareGUI] The scene has no race panel");
    // Both stages still run, in the countdown's order, so the race works without its panel.
    OnHalfTime();
    Go();
}

void RaceController::ShowRetryPrepareGUI() {
    phase_ = Phase::Countdown;
    if (auto* gui = raceGUI()) {
        gui->ShowPrepareTimer([this] { OnRetryHalfTime(); }, [this] { Go(); });
        return;
    }
    engine::LogError("[RaceController::ShowRetryPrepareGUI] The scene has no race panel");
    OnRetryHalfTime();
    Go();
}

// The car is on the start before anyone hears of the race: the race support
// holds it where it then stands, and the camera settles behind it there.
void RaceController::OnHalfTime() {
    MoveMyCarToStart();
    Events().OnPrepare(*this);
    ActivatePoints();
}

void RaceController::OnRetryHalfTime() {
    MoveMyCarToStart();
    Events().OnPrepare(*this);
    ReactivatePoints();
}

void RaceController::MoveMyCarToStart() {
    auto* start = StartPoint();
    engine::Object* s = start ? start->GetStartPoint() : nullptr;
    if (!s || !myCar) return;
    const glm::quat rotation = s->transform.Rotation();
    // The offset is in the start's own frame: {3, -1, -24} at an unturned start is 3 to the right,
    // 1 down and 24 behind.
    myCar->ResetToRoad(s->transform.Position() + rotation * MyOffset(), rotation);
}

void RaceController::ActivatePoints() {
    // Dropping the old connection first keeps one gate entry from being handled twice.
    CheckPoints::RaceWayPoint::onEnter().Unsubscribe(pointEnter_);
    pointEnter_ = CheckPoints::RaceWayPoint::onEnter().Subscribe(
        [this](CheckPoints::RaceWayPoint& point, int index, int id) {
            OnPointEnter(point, index, id);
        });
    const auto& points = Data().Points();
    engine::Object* car = myCar ? &myCar->GetObject() : nullptr;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i]) points[i]->Activate(car, int(i), i + 1 == points.size());
    SetNecessaryObjects(true);
    if (auto* manager = RaceScene::CheckPointManager()) manager->HideAll();
    if (!points.empty() && points[0]) points[0]->Show();
}

// Relies on ActivatePoints having run earlier in this race: the gate subscription and the race's
// objects are still in place, so they are not set up again.
void RaceController::ReactivatePoints() {
    const auto& points = Data().Points();
    for (const auto& point : points)
        if (point) point->Reactivate();
    if (!points.empty() && points[0]) points[0]->Show();
}

void RaceController::Go() {
    phase_ = Phase::Running;
    WatchTraffic(true);
    Events().OnStart(*this);
}

// Any call stops the running watch and clears its traffic, so two watches never run together and a
// new run inherits nothing from the last.
void RaceController::WatchTraffic(bool on) {
    if (trafficWatch_) CoroutineContainer::Stop(trafficWatch_);
    trafficWatch_ = {};
    traffic_.Clear();
    if (on) trafficWatch_ = CoroutineContainer::Start(TrafficWatch(this));
}

void RaceController::TrafficStep(float seconds) {
    std::vector<RaceTraffic::Racer> racers;
    // Inactive members are left out, such as a bot hidden after its finish. The last field is true
    // for bots and false for the player.
    for (auto& [id, member] : members_)
        if (member && member->GetObject().ActiveInHierarchy()) {
            const engine::Transform& t = member->GetObject().transform;
            racers.push_back({t.Position(), t.Forward(), id != RaceMember::MY_ID});
        }
    const glm::vec3 viewer = myCar ? myCar->GetTransform().Position() : glm::vec3(0.0f);
    traffic_.Step(racers, viewer, seconds);
}

void RaceController::OnPointEnter(CheckPoints::RaceWayPoint&, int index, int memberId) {
    Events().OnPointEnter(index, memberId);
}

void RaceController::PlayerLapStep(CheckPoints::RaceWayPoint& point, int index,
                                   const std::function<bool()>& victory) {
    auto* gui = raceGUI();
    if (gui) gui->UpdateCheckPoints();
    point.Hide();
    const auto& points = Data().Points();
    if (!IsLastPoint(index)) {
        if (size_t(index + 1) < points.size() && points[size_t(index + 1)])
            points[size_t(index + 1)]->Show();
        return;
    }
    // A three-lap race gets here with lapsLeft 2, 1 and 0. The victory callback is called only at
    // 0, so it judges the moment of the final crossing.
    if (lapsLeft == 0) {
        OnFinish(victory());
        return;
    }
    --lapsLeft;
    if (!points.empty() && points[0]) points[0]->Show();
    if (gui) gui->UpdateLaps();
}

void RaceController::HidePointsFinal() {
    for (const auto& point : Data().Points())
        if (point) point->HideFinal();
}

void RaceController::OnFinish(bool victory) {
    // Set first, because Restart and Leave refuse a race that is won or lost and so cannot cut
    // into the banner or the retry question.
    phase_ = victory ? Phase::Won : Phase::Lost;
    WatchTraffic(false);
    Events().OnFinish(*this);
    if (auto* panels = RaceScene::Panels())
        if (auto* turn = panels->RaceTurn()) turn->Hide();
    HidePointsFinal();
    if (victory)
        StartWin();
    else
        OnLose();
}

// The reward is fixed at the win, so a race started during the finish banner
// does not change it; until the player answers the offer it is unpaid, and a
// drive that ends before then pays it single.
void RaceController::StartWin() {
    // Closing the race leaves the start disabled after a win; Complete then acts on a race that is
    // already closed.
    OnComplete(true);
    if (auto* start = StartPoint()) start->Complete();
    // A new flag for each win: the callbacks of an older offer hold their own flag and cannot
    // settle this one.
    unpaid_ = std::make_shared<bool>(true);
    unpaidReward_ = Data().Reward();
    win_ = CoroutineContainer::Start(WinRoutine([this] {
        // Cleared before the offer opens, since PayUnpaidReward tells the banner from the offer by
        // it.
        win_ = {};
        ShowDoubleReward();
    }));
}

void RaceController::ShowDoubleReward() {
    auto unpaid = unpaid_;
    // Either answer marks the reward as settled, which keeps PayUnpaidReward from paying it again.
    auto onYes = [unpaid] {
        if (unpaid) *unpaid = false;
        globals->victoryWithoutAdNumber = 0;
    };
    auto onNo = [unpaid] {
        if (unpaid) *unpaid = false;
        // Declines add up across races and controllers. Accepting an offer sets the count back to
        // 0; showing the ad does not.
        const int declines = ++globals->victoryWithoutAdNumber;
        if (services::RewardSettingsAds::IsMultiple(declines,
                                                    services::AdSettings().ShowAdsWinRace))
            services::AdvertisingViewer::Instance().ShowSkipping(services::AdsCallPlace::RaceWin,
                                                                 nullptr, nullptr, nullptr);
    };
    CheckPoints::GUI::WatchAdSettings offer(CurrencyType::Soft, unpaidReward_, onYes, onNo,
                                            nullptr);
    auto* panels = RaceScene::Panels();
    auto* panel = panels ? panels->DoubleReward() : nullptr;
    if (panel) {
        panel->Show(offer);
        return;
    }
    // Without the panel the single reward is still paid.
    engine::LogError("[RaceController::OnWin] The scene has no double-reward panel");
    CheckPoints::GUI::DoubleReward::PaySingle(offer);
}

void RaceController::PayUnpaidReward() {
    // Read before win_ is cleared: a win routine that is still waiting means the offer has not
    // opened yet.
    const bool offered = !win_;
    // Left running, the banner would go on to open an offer for a reward already paid here.
    if (win_) CoroutineContainer::Stop(win_);
    win_ = {};
    if (unpaid_ && *unpaid_) {
        *unpaid_ = false;
        // The open offer is this race's: a newer one would have settled it.
        auto* panels = offered ? RaceScene::Panels() : nullptr;
        if (auto* panel = panels ? panels->DoubleReward() : nullptr; panel && panel->IsShown())
            panel->Hide();
        CheckPoints::Payout::Add(CurrencyType::Soft, unpaidReward_);
    }
    // With the flag gone, a second call pays nothing.
    unpaid_.reset();
}

void RaceController::OnLose() {
    // The gate and pause subscriptions stay until the answer, because a retry goes on using them;
    // declining closes the race.
    RestartQuestionWindow::ShowWindow([this] { OnRetry(); }, [this] { OnComplete(false); });
}

void RaceController::OnComplete(bool victory) {
    active_ = false;
    members_.clear();
    Events().OnComplete(*this, victory);
    if (auto* manager = RaceScene::CheckPointManager()) manager->ShowAll();
    RaceScene::SetSwitchablePanelActive(true);
    // A lost race can be entered again, while a won one stays disabled here and is left to the
    // Complete call in StartWin.
    if (auto* start = StartPoint()) start->Enable(!victory);
    if (auto* gui = raceGUI()) gui->Hide();
    Unsubscribe();
    // Reads the race data through the start point, which therefore has to be still set at this
    // stage.
    SetNecessaryObjects(false);
}

void RaceController::OnRetry() {
    Events().OnRetry(*this);
    // Reset before the countdown is shown, since the new run may begin inside that call.
    lapsLeft = Data().Laps() - 1;
    ShowRetryPrepareGUI();
}

void RaceController::Restart() {
    RaceController* race = instance();
    if (!race || !race->active_ || race->phase_ == Phase::Won || race->phase_ == Phase::Lost)
        return;
    auto* gui = race->raceGUI();
    // The request is dropped here, not queued. The retry countdown it would lead to expects
    // ActivatePoints to have run.
    if (gui && gui->BeforeCounterStart()) return;
    race->OnRestart();
}

// Cuts into a run that has not passed through OnFinish, so it stops the traffic watch and hides
// the turn sign and gates itself, and stops the counter before a new one is shown.
void RaceController::OnRestart() {
    WatchTraffic(false);
    if (auto* panels = RaceScene::Panels())
        if (auto* turn = panels->RaceTurn()) turn->Hide();
    if (auto* gui = raceGUI()) gui->StopCounter();
    HidePointsFinal();
    Events().OnRestart(*this);
    lapsLeft = Data().Laps() - 1;
    ShowRetryPrepareGUI();
}

void RaceController::Leave() {
    RaceController* race = instance();
    if (race && race->active_ && race->phase_ != Phase::Won && race->phase_ != Phase::Lost)
        race->OnLeave();
}

void RaceController::OnLeave() {
    WatchTraffic(false);
    auto* gui = raceGUI();
    // Unlike Restart, leaving is allowed this early, so the counter still to come has to be
    // suppressed.
    if (gui && gui->BeforeCounterStart()) gui->SuppressCounter();
    if (auto* panels = RaceScene::Panels())
        if (auto* turn = panels->RaceTurn()) turn->Hide();
    if (gui) gui->StopCounter();
    HidePointsFinal();
    members_.clear();
    phase_ = Phase::Idle;
    active_ = false;
    Events().OnLeave(*this);
    if (auto* manager = RaceScene::CheckPointManager()) manager->ShowAll();
    RaceScene::SetSwitchablePanelActive(true);
    // Leaving skips OnComplete and pays nothing, and the start can be used again.
    if (auto* start = StartPoint()) start->Enable(true);
    if (gui) gui->Hide();
    Unsubscribe();
    SetNecessaryObjects(false);
}

void RaceController::OnGameExit() {
    // The reward is settled first. The gates, race panel and start are then left as they are,
    // unlike in OnLeave.
    PayUnpaidReward();
    WatchTraffic(false);
    members_.clear();
    phase_ = Phase::Idle;
    active_ = false;
    Unsubscribe();
}

// Every way a race ends for good comes through here.
void RaceController::Unsubscribe() {
    Tovr::AIPath::SetRacePath(nullptr);
    CheckPoints::RaceWayPoint::onEnter().Unsubscribe(pointEnter_);
    RaceScene::onPause().Unsubscribe(pause_);
    // Emptied so that a later Unsubscribe does not work on a connection from a finished race.
    pointEnter_ = {};
    pause_ = {};
}

void RaceController::OnPause(bool paused) {
    for (auto& [id, member] : members_)
        if (member && member->CarController()) member->CarController()->EnableSounds(!paused);
}

// The two lists are opposites: one is shown while the race runs, the other while it does not.
void RaceController::SetNecessaryObjects(bool running) {
    for (const auto& object : Data().NecessaryObjects())
        if (object) object->SetActive(running);
    for (const auto& object : Data().UnnecessaryObjects())
        if (object) object->SetActive(!running);
}

}  // namespace Race
