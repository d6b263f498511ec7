/*
 * Connects profile, VIP, session and test operations to the pipeline, with a path, an answer type
 * and Param flags for each request. Plain queries go through CallServer, single ids through
 * ItemOperation, request records through CallServerWithData and a VIP purchase by item through
 * BuyItemOperation. Answers arrive through the returned handle; Exec and Select throw at the call
 * instead, before a handle exists.
 */
#include "backend/api/user/UserDataApi.h"

#include "backend/core/ClientError.h"
#include "backend/pipeline/Pipeline.h"

namespace backend {

using U = UserDataApi;

// U is an alias of UserDataApi; C++ lets a member be defined through an alias of its class.
Handle<UltimateResponse> U::GetUltimateInfo() {
    return CallServer<UltimateResponse>("api/QRX/User/Ultimate", Param::UserId);
}
Handle<UserDataMainResponse> U::GetMain() {
    return CallServer<UserDataMainResponse>("api/User/Main", Param::UserId);
}
Handle<AloneValueResponse<RichesInfo>> U::GetRiches() {
    return CallServer<AloneValueResponse<RichesInfo>>("api/User/Riches", Param::UserId);
}
Handle<Response> U::SetName(const std::string& name) {
    // The name is passed on as given, inside a record, with Param::Data set for it.
    return CallServerWithData<Response>("api/User/Set/Name", Param::Data | Param::Token,
                                        UserDataSetNameRequest{name});
}
Handle<UserDataLevelResponse> U::GetLevel() {
    return CallServer<UserDataLevelResponse>("api/User/Level", Param::UserId);
}
Handle<RowResponse> U::GetInfo() {
    return CallServer<RowResponse>("api/User/Info", Param::UserId);
}
Handle<AloneValueResponse<std::int32_t>> U::GetScore() {
    return CallServer<AloneValueResponse<std::int32_t>>("api/User/Score", Param::UserId);
}
Handle<AloneValueResponse<DateTime>> U::GetTime() {
    // Asks for neither the user id nor the token, unlike the profile calls around it.
    return CallServer<AloneValueResponse<DateTime>>("api/Time/Alt", Param::None);
}
Handle<BaseOutcomeResponse> U::GetOutcomes() {
    return CallServer<BaseOutcomeResponse>("api/User/Outcomes", Param::Token);
}
Handle<ListItemResponse<NewsPrizeInfo>> U::GetPrizesInfo() {
    return CallServer<ListItemResponse<NewsPrizeInfo>>("api/User/Prizes", Param::UserId);
}
Handle<BaseOutcomeResponse> U::GetPrize(std::int64_t userPrizeId) {
    // userPrizeId corresponds to the 64-bit UserPrizeId of the records that GetPrizesInfo lists,
    // not to their 16-bit PrizeId.
    return ItemOperation<std::int64_t, BaseOutcomeResponse>(userPrizeId, "api/User/Prizes/Alone",
                                                            Param::Token);
}
Handle<TrainingStateResponse> U::GetTrainigState() {
    return CallServer<TrainingStateResponse>("api/User/Training/Get", Param::UserId);
}
Handle<Response> U::SetTrainigState(TrainingState state) {
    // The state goes out as its underlying byte, for example CarTrainingEnd as 2, so the numbers
    // in TrainingState must not change.
    return ItemOperation<std::uint8_t, Response>(static_cast<std::uint8_t>(state),
                                                 "api/User/Training/Set", Param::Token);
}

Handle<AloneValueResponse<UserVip>> VipApi::Get() {
    return CallServer<AloneValueResponse<UserVip>>("api/Vip/Get", Param::UserId);
}
Handle<BuyItemResponse<UserVip>> VipApi::BuyForPoints(std::uint8_t vipId, std::int64_t roomId) {
    return CallServer<BuyItemResponse<UserVip>>("api/Vip/Buy", Param::Token,
                                                {Field("vipId", vipId), Field("roomId", roomId)});
}
Handle<BuyItemResponse<UserVip>> VipApi::BuyForRes(std::int32_t itemId) {
    // Only the bought type is given as a template argument; the result is the same
    // BuyItemResponse<UserVip> handle that BuyForPoints returns.
    return BuyItemOperation<UserVip>(itemId, "api/Vip/Buy/ForRes");
}

Handle<Response> SessionApi::Report(const Guid& sessionId) {
    // The id reported is the argument; this method does not itself read Settings::SessionID().
    return CallServerWithData<Response>("api/Session/Report", Param::Data | Param::Token,
                                        SessionReportRequest{sessionId});
}

Handle<Response> UserDataToolsApi::TestAction(std::uint8_t actionId, std::int64_t itemId,
                                              std::int32_t value) {
    return CallServer<Response>(
        "api/test/action", Param::None,
        {Field("actionId", actionId), Field("itemId", itemId), Field("value", value)});
}
Handle<Response> UserDataToolsApi::Exec(const std::string&) {
    // The parameter is unnamed because it is not used. The throw stands in for a return value, so
    // a caller needs a catch, not a check of the handle.
    throw ClientError("For debug version");
}
Handle<TableResponse> UserDataToolsApi::Select(const std::string&) {
    throw ClientError("Not correct");
}

}  // namespace backend
