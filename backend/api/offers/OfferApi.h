#pragma once
// Offers by their unique (64-bit) id, and all of the player's offers.

#include "backend/api/offers/OfferRecords.h"
#include "backend/pipeline/ResponseHandle.h"

#include <cstdint>

namespace backend {

struct OfferApi {
    static Handle<OfferAdsWatchedResponse> AdsWatched(std::int64_t uniqueOfferId);
    static Handle<AloneValueResponse<std::int16_t>> GetAdsInfo(std::int64_t uniqueOfferId);
    static Handle<AloneValueResponse<UserOffer>> GetAlone(std::int64_t uniqueOfferId);
    static Handle<Response> View(std::int64_t uniqueOfferId);
    static Handle<Response> ViewAll();
    static Handle<OfferListResponse> GetAll();
};

}  // namespace backend
