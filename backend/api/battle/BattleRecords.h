#pragma once
// Battle rooms: actions, bonuses, statistics and easter eggs.

#include "backend/wire/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

enum class BattleMode : std::uint8_t { Car = 0, Hero = 1 };
enum class BattleStateType : std::uint8_t { Victory = 1, Standoff = 2, Defeat = 3 };
enum class BattleTeamStateType : std::uint8_t { NoTeam = 0, Victory = 1, Standoff = 2, Defeat = 3 };
enum class RoomType : std::uint8_t {
    TeamCar = 0,
    Race = 1,
    DeathmatchCar = 2,
    CaptureFlag = 3,
    TeamHero = 4,
    DeathmatchHero = 5,
    HoldingPoint = 6,
    BattleRoyal = 7,
    Duel = 8,
};
enum class TeamType : std::uint8_t { No = 0, First = 1, Second = 2 };

struct BattleAction {
    std::uint8_t ActionId = 0;
    std::int64_t Value = 0;
    std::int64_t ContrAgentId = 0;
    std::int64_t AgentId = 0;
    std::uint8_t Team = 0;

    BattleAction() = default;
    BattleAction(std::int64_t agentId, std::uint8_t actionId, std::int64_t contrAgentId,
                 std::uint8_t team, std::int64_t value)
        : ActionId(actionId),
          Value(value),
          ContrAgentId(contrAgentId),
          AgentId(agentId),
          Team(team) {}

    template <class V>
    void Fields(V& field) {
        field("ActionId", ActionId);
        field("Value", Value);
        field("ContrAgentId", ContrAgentId);
        field("AgentId", AgentId);
        field("Team", Team);
    }
};

struct BattleActionRequest {
    std::int64_t RoomId = 0;
    std::uint8_t Team = 0;
    std::vector<BattleAction> Actions;

    template <class V>
    void Fields(V& field) {
        field("RoomId", RoomId);
        field("Team", Team);
        field("Actions", Actions);
    }
};

struct BattleMasterActionRequest {
    std::int64_t RoomId = 0;
    std::vector<BattleAction> Actions;

    template <class V>
    void Fields(V& field) {
        field("RoomId", RoomId);
        field("Actions", Actions);
    }
};

struct BattleBonus {
    BattleTeamStateType State{};
    std::int16_t Kill = 0, Die = 0, Coin = 0, Score = 0, DestroyBlock = 0;
    std::uint8_t VipPoint = 0;
    std::uint8_t VipId = 0;
    std::int16_t TournamentBonus = 0;
    std::uint8_t WinToGetBattleChest = 0;

    template <class V>
    void Fields(V& field) {
        field("State", State);
        field("Kill", Kill);
        field("Die", Die);
        field("Coin", Coin);
        field("Score", Score);
        field("DestroyBlock", DestroyBlock);
        field("VipPoint", VipPoint);
        field("VipId", VipId);
        field("TournamentBonus", TournamentBonus);
        field("WinToGetBattleChest", WinToGetBattleChest);
    }
};

struct BattleBonusResponse : BaseOutcomeResponse {
    BattleBonus Bonus;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Bonus", Bonus);
    }
};

struct BattleStatisticRow {
    std::int64_t Id = 0;
    std::string Name;
    std::uint8_t Team = 0, TeamState = 0, State = 0;
    std::int16_t AmountKill = 0, AmountDie = 0, Score = 0, Coin = 0;
    std::int16_t VipBonusScore = 0, VipBonusCoin = 0;
    std::uint8_t VipId = 0;
    std::int16_t TotalScore = 0, TotalCoin = 0;
    std::uint8_t VipPoint = 0;
    std::int64_t VipBonusUserId = 0;
    std::int16_t TournamentBonus = 0;
    bool DoubleBonus = false;
    std::uint8_t Place = 0;
    std::int32_t MaxScoreArena = 0;
    std::int32_t CurrScoreArena = 0;

    template <class V>
    void Fields(V& field) {
        field("Id", Id);
        field("Name", Name);
        field("Team", Team);
        field("TeamState", TeamState);
        field("State", State);
        field("AmountKill", AmountKill);
        field("AmountDie", AmountDie);
        field("Score", Score);
        field("Coin", Coin);
        field("VipBonusScore", VipBonusScore);
        field("VipBonusCoin", VipBonusCoin);
        field("VipId", VipId);
        field("TotalScore", TotalScore);
        field("TotalCoin", TotalCoin);
        field("VipPoint", VipPoint);
        field("VipBonusUserId", VipBonusUserId);
        field("TournamentBonus", TournamentBonus);
        field("DoubleBonus", DoubleBonus);
        field("Place", Place);
        field("MaxScoreArena", MaxScoreArena);
        field("CurrScoreArena", CurrScoreArena);
    }
};

struct BattleStatisticResponse : BaseOutcomeResponse {
    std::vector<BattleStatisticRow> Statistic;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Statistic", Statistic);
    }
};

struct PickedEasterEgg {
    std::int16_t EggId = 0;
    std::int16_t MapId = 0;

    template <class V>
    void Fields(V& field) {
        field("EggId", EggId);
        field("MapId", MapId);
    }
};

}  // namespace backend
