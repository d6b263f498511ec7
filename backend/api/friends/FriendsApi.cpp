/*
 * Turns each friend operation into one backend call, with the response type as template argument.
 * Plain calls go through CallServer, the list of ids travels as a body through CallServerWithData,
 * and the lookup of one friend uses ItemOperation. The Param flags pick the standard fields sent
 * along, and ShareConfirm asks for none.
 */
#include "backend/api/friends/FriendsApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<Response> FriendsApi::ShareConfirm() {
    return CallServer<Response>("api/Friend/Share/Confirm", Param::None);
}
Handle<ListItemResponse<Friend>> FriendsApi::GetFriendList() {
    return CallServer<ListItemResponse<Friend>>("api/Friend/List", Param::UserId);
}
Handle<AloneValueResponse<std::int32_t>> FriendsApi::GetInviteCount() {
    return CallServer<AloneValueResponse<std::int32_t>>("api/Friend/Invite/Count", Param::UserId);
}
Handle<Response> FriendsApi::ClearAll() {
    return CallServer<Response>("api/Friend/Clear", Param::Token);
}
Handle<Response> FriendsApi::FrendshipAct(std::int64_t friendId, FriendshipAct act) {
    // The two values go as named fields and not as a body, so Param::Data is absent.
    return CallServer<Response>("api/Friend/Act", Param::Token,
                                {Field("act", act), Field("friendId", friendId)});
}
Handle<UserFriendStatResponse> FriendsApi::GetFriendSpecInfo() {
    return CallServer<UserFriendStatResponse>("api/Friend/Info/Stats", Param::UserId);
}
Handle<BuyItemResponse<UserFriendStatResponse>> FriendsApi::FriendSlot() {
    return CallServer<BuyItemResponse<UserFriendStatResponse>>("api/Inventory/Buy/FriendSlot",
                                                               Param::Token);
}
Handle<ListItemResponse<FriendExpandedCars>> FriendsApi::GetFriendListExpandedSpec(
    const std::vector<std::int64_t>& items) {
    return CallServerWithData<ListItemResponse<FriendExpandedCars>>(
        "api/QRX/Friend/List/Ext/Specific", Param::Data | Param::UserId,
        ListRequest<std::int64_t>{items});
}
Handle<AloneValueResponse<FriendExpandedCars>> FriendsApi::GetFriendExpanded(
    std::int64_t friendId) {
    // The 64-bit argument keeps the whole user id; std::int16_t would turn 70000 into 4464.
    return ItemOperation<std::int64_t, AloneValueResponse<FriendExpandedCars>>(
        friendId, "api/QRX/Friend/Info/Expand", Param::UserId);
}

}  // namespace backend
