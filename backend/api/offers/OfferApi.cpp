/*
 * Maps each offer operation to a server path, an answer type and its Param flags. Operations on
 * one offer go through ItemOperation with its 64-bit id; those on all offers go through CallServer
 * with Param::UserId.
 */
#include "backend/api/offers/OfferApi.h"

#include "backend/pipeline/Pipeline.h"

namespace backend {

// The two paths ending in "/" keep the slash.
Handle<OfferAdsWatchedResponse> OfferApi::AdsWatched(std::int64_t uniqueOfferId) {
    // The template arguments give the type of the id first, then that of the answer.
    return ItemOperation<std::int64_t, OfferAdsWatchedResponse>(uniqueOfferId, "api/Offer/Adv/See/",
                                                                Param::Token);
}
Handle<AloneValueResponse<std::int16_t>> OfferApi::GetAdsInfo(std::int64_t uniqueOfferId) {
    return ItemOperation<std::int64_t, AloneValueResponse<std::int16_t>>(
        uniqueOfferId, "api/Offer/Adv/Info/Alone/", Param::None);
}
Handle<AloneValueResponse<UserOffer>> OfferApi::GetAlone(std::int64_t uniqueOfferId) {
    return ItemOperation<std::int64_t, AloneValueResponse<UserOffer>>(
        uniqueOfferId, "api/Offer/Info", Param::None);
}
Handle<Response> OfferApi::View(std::int64_t uniqueOfferId) {
    return ItemOperation<std::int64_t, Response>(uniqueOfferId, "api/Offer/View", Param::None);
}
Handle<Response> OfferApi::ViewAll() {
    return CallServer<Response>("api/Offer/View/All", Param::UserId);
}
Handle<OfferListResponse> OfferApi::GetAll() {
    // The answer lists offers and prizes separately; OfferListResponse::Init() joins them by
    // UserOfferId.
    return CallServer<OfferListResponse>("api/Offer/Info/All", Param::UserId);
}

}  // namespace backend
