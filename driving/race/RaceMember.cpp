/*
 * Ties a race member to its car and counts the car's resets through the car's own event. Progress
 * goes back to zero at each onPrepare, so one member can serve several races.
 */
#include "driving/race/RaceMember.h"

#include "driving/race/RaceController.h"
#include "driving/ui/race/Nickname.h"
#include "vehicle/car/CarController.h"

namespace Race {

void RaceMember::Initialize(Tovr::CarController* car, int id) {
    // The old car is let go before car_ is overwritten; otherwise its resets would still be
    // counted for this member.
    if (car_) car_->Events().onReset.Unsubscribe(reset_);
    car_ = car;
    id_ = id;
    if (car) reset_ = car->Events().onReset.Subscribe(*this, [this] { ++resets; });
}

void RaceMember::OnDestroy() {
    if (car_) car_->Events().onReset.Unsubscribe(reset_);
}

void RaceMember::ResetProgress() {
    sqrDistanceToNextPoint = 0.0f;
    lastPoint = 0;
    lap = 0;
    finishOrder = 0;
    resets = 0;
}

void RaceMember::Start() {
    RaceController::Events().onPrepare.Subscribe(*this,
                                                 [this](RaceController&) { ResetProgress(); });
}

void BotRaceMember::Initialize(Tovr::CarController* car, engine::Component* aiControl,
                               Nickname* nickName, const BotData& data, int id) {
    // The base call sets the car, the id and the reset count's subscription; only the bot's own
    // parts are stored here.
    RaceMember::Initialize(car, id);
    ai_ = aiControl;
    nick_ = nickName;
    data_ = data;
}

}  // namespace Race
