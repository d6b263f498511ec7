#pragma once
// The news of this store, language and game; the one operation the game calls.

#include "backend/api/news/NewsRecords.h"
#include "backend/pipeline/ResponseHandle.h"

namespace backend {

struct NewsApi {
    static ResponseHandle<ListItemResponse<NewsInfo>> GetNews();
    static ResponseHandle<ListItemResponse<NewsInfo>> GetChannels();
};

}  // namespace backend
