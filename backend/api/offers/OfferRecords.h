/*
 * Holds the offer, promo and advertising records and names their fields for a visitor through
 * Fields. Records with a base visit the base's fields first, then their own. A list answer brings
 * offers and prizes as two flat lists, which Init() joins through UserOfferId after decoding. The
 * strings given to the visitor are separate from the C++ member names: renaming a member leaves
 * them as they are, while changing a string changes what the visitor sees.
 */
#pragma once
// Time-limited offers with daily prizes, promo codes and advertising views.

#include "backend/wire/DateTime.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// UserOffer::State carries these numbers, so reordering the names must not renumber them. A
// default UserOffer is Waiting, since State{} is 0.
enum class OfferState : std::uint8_t {
    Waiting = 0,
    Active = 1,
    Complete = 2,
    Failed = 3,
    Canceled = 4
};
// No name stands for 0, so a PromoResponse whose Status was not filled holds none of these values.
enum class PromoStatus : std::uint8_t { Verified = 1, AlreadyUsed = 2, NotFound = 3, Overdue = 4 };
// Has the 16-bit type of the event id in AnalyticsApi::SendVoidEvent, so the cast there keeps the
// value.
enum class AdsEventType : std::int16_t { AdsInBattle = 200 };

/// One day's prize of an offer.
struct OfferPrize : Prize {
    // Ties the prize to its offer: Init() compares it with the offer's own 64-bit UserOfferId, not
    // with the 16-bit OfferId.
    std::int64_t UserOfferId = 0;
    std::uint8_t Day = 0;
    bool IsBonusReceived = false;

    template <class V>
    void Fields(V& field) {
        Prize::Fields(field);
        field("UserOfferId", UserOfferId);
        field("Day", Day);
        field("IsBonusReceived", IsBonusReceived);
    }
};

struct UserOffer {
    // Visited as a field of the offer itself, but replaced whenever OfferListResponse::Init()
    // runs.
    std::vector<OfferPrize> Prizes;
    std::int64_t UserOfferId = 0;
    std::int16_t OfferId = 0;
    OfferState State{};
    DateTime Start, End, BuyDate;
    std::int16_t DaysLeft = 0;
    bool IsDayBonusReceived = false;
    bool IsNew = false;

    template <class V>
    void Fields(V& field) {
        field("Prizes", Prizes);
        field("UserOfferId", UserOfferId);
        field("OfferId", OfferId);
        field("State", State);
        field("Start", Start);
        field("End", End);
        field("BuyDate", BuyDate);
        field("DaysLeft", DaysLeft);
        field("IsDayBonusReceived", IsDayBonusReceived);
        field("IsNew", IsNew);
    }
};

struct OfferData : Item {
    std::string Name;
    std::uint8_t LevelStart = 0;
    std::uint8_t LevelEnd = 0;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Name", Name);
        field("LevelStart", LevelStart);
        field("LevelEnd", LevelEnd);
    }
};

/// The offers and all their prizes; Init() gives each offer its own prizes.
struct OfferListResponse : Response {
    std::vector<UserOffer> Offers;
    std::vector<OfferPrize> Prizes;

    /// Each offer's prizes become those of Prizes with its UserOfferId, in
    /// order. Run on a decoded answer at the top level only.
    void Init() {
        for (UserOffer& offer : Offers) {
            // Cleared first, so that a second run gives the same lists instead of doubling them,
            // and prizes already inside the offer do not mix with the matches.
            offer.Prizes.clear();
            // With offers 7 and 9 and prizes for 7, 9, 7, offer 7 gets the first and third prize
            // and offer 9 the second. Prizes are copied, so the flat list stays whole; one that
            // matches no offer remains only there, and an offer without matches ends up with an
            // empty list.
            for (const OfferPrize& prize : Prizes)
                if (prize.UserOfferId == offer.UserOfferId) offer.Prizes.push_back(prize);
        }
    }

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Offers", Offers);
        field("Prizes", Prizes);
    }
};

struct OfferAdsWatchedResponse : AloneValueResponse<std::int16_t> {
    std::vector<Outcome> Outcomes;

    template <class V>
    void Fields(V& field) {
        // Inside this class the bare name means the base AloneValueResponse<std::int16_t>, whose
        // fields are visited before Outcomes.
        AloneValueResponse::Fields(field);
        field("Outcomes", Outcomes);
    }
};

struct PromoRequest {
    std::string PromoCode;

    template <class V>
    void Fields(V& field) {
        field("PromoCode", PromoCode);
    }
};

struct PromoResponse : BaseOutcomeResponse {
    PromoStatus Status{};
    std::vector<Prize> Items;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Status", Status);
        field("Items", Items);
    }
};

struct AdsInfo {
    std::int16_t AdsId = 0;
    std::int16_t OrderId = 0;
    bool AvailableView = false;

    template <class V>
    void Fields(V& field) {
        field("AdsId", AdsId);
        field("OrderId", OrderId);
        field("AvailableView", AvailableView);
    }
};

struct AdsResponse : BaseOutcomeResponse {
    std::vector<AdsInfo> AdsInfos;
    DateTime CoolDown;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("AdsInfos", AdsInfos);
        field("CoolDown", CoolDown);
    }
};

struct AdsViewStateResponse : BaseOutcomeResponse {
    std::int32_t Timeout = 0;
    std::int16_t NextAdv = 0;
    std::uint8_t Remains = 0;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Timeout", Timeout);
        field("NextAdv", NextAdv);
        field("Remains", Remains);
    }
};

}  // namespace backend
