#pragma once
// The race-start checkpoints: driving in offers the race on the start panel,
// with its header and reward; the panel's start button hands the start to
// the bot-race or time-race controller. A bot race starts at its own start
// transform and sends its bots along its route; a time race starts where
// its checkpoint stands.

#include <string>

#include "driving/checkpoints/CheckPoint.h"
#include "driving/race/RaceData.h"

namespace Tovr {
class AIPath;
}

namespace CheckPoints {

class RaceStart : public CheckPoint {
public:
    std::string infoDescription;           // the header handed to the start panel
    engine::Handle<Tovr::AIPath> _aiPath;  // the route as a spline: the bots' and the autopilot's

    void Fields(engine::FieldList& field) override;

    virtual const Race::RaceData& GetRaceData() const = 0;
    /// Where the race begins.
    virtual engine::Object* GetStartPoint() = 0;
    virtual void OnYesClick() = 0;
    Tovr::AIPath* AIPath() const;

protected:
    void AwakeOpen() override;
    void OnEnterTrigger(engine::Collider& collider) override;
    void OnExitTrigger(engine::Collider& collider) override;
};

class BotRace : public RaceStart {
public:
    static constexpr const char* HEADER_KEY = "checkpoint.race.header";
    static constexpr const char* DESCRIPTION_KEY = "botRace.header";

    Race::BotRaceData _raceData;
    engine::Handle<engine::Object> _startPoint;

    void Fields(engine::FieldList& field) override;
    std::string Kind() const override { return "botRace"; }

    const Race::RaceData& GetRaceData() const override { return _raceData; }
    const Race::BotRaceData& BotRaceData() const { return _raceData; }
    engine::Object* GetStartPoint() override {
        return _startPoint ? _startPoint.Get() : &GetObject();
    }
    void OnYesClick() override;

protected:
    void OnLanguageChanged() override;
};

class TimeRace : public RaceStart {
public:
    static constexpr const char* DESCRIPTION_KEY = "checkpoint.race.header";

    Race::TimeRaceData _raceData;

    void Fields(engine::FieldList& field) override;
    std::string Kind() const override { return "timeRace"; }

    const Race::RaceData& GetRaceData() const override { return _raceData; }
    const Race::TimeRaceData& TimeRaceData() const { return _raceData; }
    engine::Object* GetStartPoint() override { return &GetObject(); }
    void OnYesClick() override;

protected:
    void AwakeOpen() override;
    void OnLanguageChanged() override;

private:
    std::string infoKey_;  // the scene's header, read as a text key
};

}  // namespace CheckPoints
