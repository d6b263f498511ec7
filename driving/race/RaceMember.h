#pragma once
// The part of every racing car that the race order reads: who it is (0 the
// player, bots 1 to 4), the last waypoint it entered and, from the last
// order update, how far it is from the next one. A bot's member also holds
// its driver, its name label and its grid record.

#include "driving/race/RaceData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Tovr {
class CarController;
}
class Nickname;

namespace Race {

class RaceMember : public engine::Component {
public:
    static constexpr int MY_ID = 0;
    static constexpr int DEFAULT_ID = 1;

    float sqrDistanceToNextPoint = 0.0f;  // square metres
    int lastPoint = 0;
    int lap = 0;          // laps this member has completed
    int finishOrder = 0;  // 1 for the first across the line; 0 while still racing
    int resets = 0;       // times the car was put back on the road this race

    /// Points passed in the race so far: the order ranks by it.
    int Progress(int pointsPerLap) const { return lap * pointsPerLap + lastPoint; }
    /// Back to the start of a race.
    void ResetProgress();

    void Initialize(Tovr::CarController* car, int id);
    Tovr::CarController* CarController() const { return car_.Get(); }
    int Id() const { return id_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<Tovr::CarController> car_;
    engine::Connection reset_;
    int id_ = MY_ID;
};

class BotRaceMember : public RaceMember {
public:
    void Initialize(Tovr::CarController* car, engine::Component* aiControl, Nickname* nickName,
                    const BotData& data, int id);

    engine::Component* AIControl() const { return ai_.Get(); }
    Nickname* NickName() const { return nick_.Get(); }
    const BotData& Data() const { return data_; }

private:
    engine::Handle<engine::Component> ai_;
    engine::Handle<Nickname> nick_;
    BotData data_;
};

}  // namespace Race
