#pragma once
// The player's profile, VIP status, the session report and the test tools.

#include "backend/api/news/NewsRecords.h"
#include "backend/api/user/UserRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <string>

namespace backend {

struct UserDataApi {
    static Handle<UltimateResponse> GetUltimateInfo();
    static Handle<UserDataMainResponse> GetMain();
    static Handle<AloneValueResponse<RichesInfo>> GetRiches();
    static Handle<Response> SetName(const std::string& name);
    static Handle<UserDataLevelResponse> GetLevel();
    static Handle<RowResponse> GetInfo();
    static Handle<AloneValueResponse<std::int32_t>> GetScore();
    static Handle<AloneValueResponse<DateTime>> GetTime();
    static Handle<BaseOutcomeResponse> GetOutcomes();
    static Handle<ListItemResponse<NewsPrizeInfo>> GetPrizesInfo();
    static Handle<BaseOutcomeResponse> GetPrize(std::int64_t userPrizeId);
    static Handle<TrainingStateResponse> GetTrainigState();
    static Handle<Response> SetTrainigState(TrainingState state);
};

struct VipApi {
    static Handle<AloneValueResponse<UserVip>> Get();
    static Handle<BuyItemResponse<UserVip>> BuyForPoints(std::uint8_t vipId, std::int64_t roomId);
    static Handle<BuyItemResponse<UserVip>> BuyForRes(std::int32_t itemId);
};

struct SessionApi {
    static Handle<Response> Report(const Guid& sessionId);
};

struct UserDataToolsApi {
    using SelectRequest = ToolsQueryRequest;
    using ExecRequest = ToolsQueryRequest;

    static Handle<Response> TestAction(std::uint8_t actionId, std::int64_t itemId,
                                       std::int32_t value);
    /// Not available in this client: always raises ClientError "For debug version".
    static Handle<Response> Exec(const std::string& data);
    /// Not available in this client: always raises ClientError "Not correct".
    static Handle<TableResponse> Select(const std::string& data);
};

}  // namespace backend
