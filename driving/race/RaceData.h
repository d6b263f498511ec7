#pragma once
// What a race-start checkpoint holds about its race: the waypoints in race
// order (the last is the finish), the objects shown or hidden while it runs,
// the soft-currency reward and the laps; a bot race adds its four bots (car
// and colour), a time race its limit in whole seconds.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}
namespace CheckPoints {
class RaceWayPoint;
}

namespace Race {

struct RaceData {
    std::vector<engine::Handle<CheckPoints::RaceWayPoint>> _points;
    std::vector<engine::Handle<engine::Object>> _necessaryObjects;
    std::vector<engine::Handle<engine::Object>> _unnecessaryObjects;
    int _reward = 0;  // soft currency
    int _laps = 1;

    virtual ~RaceData() = default;
    virtual bool IsTimeRace() const { return false; }

    const std::vector<engine::Handle<CheckPoints::RaceWayPoint>>& Points() const { return _points; }
    const std::vector<engine::Handle<engine::Object>>& NecessaryObjects() const {
        return _necessaryObjects;
    }
    const std::vector<engine::Handle<engine::Object>>& UnnecessaryObjects() const {
        return _unnecessaryObjects;
    }
    int Reward() const { return _reward; }
    int Laps() const { return _laps; }

    void Fields(engine::FieldList& field);
};

struct BotData {
    int _id = 3;  // car id of the catalogue
    engine::Color _colour{1.0f, 1.0f, 1.0f, 1.0f};

    int Id() const { return _id; }
    engine::Color Colour() const { return _colour; }

    void Fields(engine::FieldList& field) {
        field("_id", _id);
        field("_colour", _colour);
    }
};

struct BotRaceData : RaceData {
    std::vector<BotData> _botData;  // exactly four

    const std::vector<BotData>& GetBotData() const { return _botData; }

    void Fields(engine::FieldList& field);
};

struct TimeRaceData : RaceData {
    int _time = 60;  // whole seconds

    bool IsTimeRace() const override { return true; }
    int Time() const { return _time; }

    void Fields(engine::FieldList& field);
};

}  // namespace Race
