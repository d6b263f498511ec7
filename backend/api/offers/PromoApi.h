#pragma once
// Redeeming a promo code, the server's bookkeeping of advertising views, and
// a void analytics event.

#include "backend/api/offers/OfferRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>
#include <string>

namespace backend {

struct PromoApi {
    static Handle<PromoResponse> GetPromo(const std::string& promoCode);
};

struct AdsApi {
    // The first four are kept for older servers; they work like the rest.
    static Handle<Response> AdsAdd();
    static Handle<AdsViewStateResponse> AdsState();
    static Handle<AdsViewStateResponse> AdsStart();
    static Handle<AdsViewStateResponse> AdsFinish();
    static Handle<AdsResponse> AdsGet();
    static Handle<AdsResponse> AdsView(std::int16_t adsId);
};

struct AnalyticsApi {
    static Handle<AdsViewStateResponse> SendVoidEvent(std::int16_t eventId);
    static Handle<AdsViewStateResponse> SendVoidEvent(AdsEventType eventId);
};

}  // namespace backend
