#pragma once
// Complaints about other players, and this player's chat bans.

#include "backend/api/friends/FriendRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <string>

namespace backend {

struct ChatApi {
    /// A blank message travels as empty text.
    static Handle<Response> Complaint(std::int64_t abuser, std::uint8_t complaintType,
                                      const std::string& message);
    static Handle<ListItemResponse<ChatBan>> BanStatus();
};

}  // namespace backend
