/*
 * Sends promo, advertising and analytics operations through the pipeline. The promo code travels
 * in a request record, whereas the ad and event ids go as named fields. In AdsApi, AdsState and
 * AdsGet pass Param::UserId and the other calls pass Param::Token.
 */
#include "backend/api/offers/PromoApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

Handle<PromoResponse> PromoApi::GetPromo(const std::string& promoCode) {
    // Param::Data goes together with the record argument, as it does for the name change and the
    // session report.
    return CallServerWithData<PromoResponse>("api/Promo/Get", Param::Data | Param::Token,
                                             PromoRequest{promoCode});
}

Handle<Response> AdsApi::AdsAdd() {
    return CallServer<Response>("api/Adv/Add", Param::Token);
}
Handle<AdsViewStateResponse> AdsApi::AdsState() {
    return CallServer<AdsViewStateResponse>("api/Adv/State", Param::UserId);
}
Handle<AdsViewStateResponse> AdsApi::AdsStart() {
    return CallServer<AdsViewStateResponse>("api/Adv/Start", Param::Token);
}
Handle<AdsViewStateResponse> AdsApi::AdsFinish() {
    return CallServer<AdsViewStateResponse>("api/Adv/Finish", Param::Token);
}
Handle<AdsResponse> AdsApi::AdsGet() {
    return CallServer<AdsResponse>("api/Adv/Get", Param::UserId);
}
Handle<AdsResponse> AdsApi::AdsView(std::int16_t adsId) {
    return CallServer<AdsResponse>("api/Adv/View", Param::Token, {Field("adsId", adsId)});
}

Handle<AdsViewStateResponse> AnalyticsApi::SendVoidEvent(std::int16_t eventId) {
    return CallServer<AdsViewStateResponse>(
        "api/Migartion/Analytics/Void", Param::UserId | Param::Store, {Field("eventId", eventId)});
}
Handle<AdsViewStateResponse> AnalyticsApi::SendVoidEvent(AdsEventType eventId) {
    // The cast picks the std::int16_t overload, so this forwards instead of calling itself;
    // AdsInBattle goes out as eventId 200.
    return SendVoidEvent(static_cast<std::int16_t>(eventId));
}

}  // namespace backend
