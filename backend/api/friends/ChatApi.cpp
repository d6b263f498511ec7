/*
 * Sends complaints as a request body and reads chat bans with the user id alone.
 */
#include "backend/api/friends/ChatApi.h"

#include "backend/core/Text.h"
#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<Response> ChatApi::Complaint(std::int64_t abuser, std::uint8_t complaintType,
                                    const std::string& message) {
    // A message of blanks becomes "", while " hi " keeps its blanks, as nothing is trimmed.
    ChatComplainRequest request{abuser, complaintType, IsBlank(message) ? "" : message};
    return CallServerWithData<Response>("api/Chat/Complaint", Param::Data | Param::Token, request);
}
Handle<ListItemResponse<ChatBan>> ChatApi::BanStatus() {
    return CallServer<ListItemResponse<ChatBan>>("api/Chat/Status/Ban", Param::UserId);
}

}  // namespace backend
