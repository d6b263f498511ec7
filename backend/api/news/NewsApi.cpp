/*
 * Asks the server for news chosen by the stored settings. Both calls read those settings before
 * calling the pipeline, so an unset one raises ClientError at the call instead of failing the
 * handle.
 */
#include "backend/api/news/NewsApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

ResponseHandle<ListItemResponse<NewsInfo>> NewsApi::GetNews() {
    // Read in this order, so the first unset one is the one reported.
    Store store = Settings::MyStore();
    Language language = Settings::MyLanguage();
    GameType game = Settings::MyGameType();
    return CallServer<ListItemResponse<NewsInfo>>("api/News/Get/Alone", Param::None,
                                                  {Field("store", store), Field("lang", language),
                                                   Field("game", static_cast<std::uint8_t>(game))});
}

ResponseHandle<ListItemResponse<NewsInfo>> NewsApi::GetChannels() {
    // Of the settings, this method reads only the language, which it passes on as its underlying
    // byte.
    return ItemOperation<std::uint8_t, ListItemResponse<NewsInfo>>(
        static_cast<std::uint8_t>(Settings::MyLanguage()), "api/News/Get/Channel", Param::None);
}

}  // namespace backend
