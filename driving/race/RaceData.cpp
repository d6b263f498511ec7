/*
 * Binds each race field to the name it is listed under. Fields is not virtual, so the bot and time
 * variants call the base version themselves; without that call the points, reward and laps would
 * be left out.
 */
#include "driving/race/RaceData.h"

#include "driving/checkpoints/RaceWayPoint.h"

namespace Race {

void RaceData::Fields(engine::FieldList& field) {
    field("_points", _points);
    field("_necessaryObjects", _necessaryObjects);
    field("_unnecessaryObjects", _unnecessaryObjects);
    field("_reward", _reward);
    field("_laps", _laps);
}

void BotRaceData::Fields(engine::FieldList& field) {
    RaceData::Fields(field);
    field("_botData", _botData);
}

void TimeRaceData::Fields(engine::FieldList& field) {
    RaceData::Fields(field);
    field("_time", _time);
}

}  // namespace Race
