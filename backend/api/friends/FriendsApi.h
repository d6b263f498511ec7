#pragma once
// Friend lists, invitations, black lists, friend slots and expanded profiles.

#include "backend/api/friends/FriendRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <vector>

namespace backend {

struct FriendsApi {
    static Handle<Response> ShareConfirm();
    static Handle<ListItemResponse<Friend>> GetFriendList();
    static Handle<AloneValueResponse<std::int32_t>> GetInviteCount();
    static Handle<Response> ClearAll();
    static Handle<Response> FrendshipAct(std::int64_t friendId, FriendshipAct act);
    static Handle<UserFriendStatResponse> GetFriendSpecInfo();
    static Handle<BuyItemResponse<UserFriendStatResponse>> FriendSlot();
    /// The profiles of the given user ids, in their order.
    static Handle<ListItemResponse<FriendExpandedCars>> GetFriendListExpandedSpec(
        const std::vector<std::int64_t>& items);
    static Handle<AloneValueResponse<FriendExpandedCars>> GetFriendExpanded(std::int64_t friendId);
};

}  // namespace backend
