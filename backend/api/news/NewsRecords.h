/*
 * Describes the news records field by field, so that one Fields template serves whatever visitor
 * is passed in. A call hands the visitor a name and a reference to the member, and the visitor
 * decides what to do with it. Fields is not virtual, so a derived record calls its base's version
 * first, and the static type decides which fields are visited.
 */
#pragma once
// News items that the backend holds for one store, language and game, and the
// rest of the news family's records.

#include "backend/wire/Enums.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// NewsInfo::Type carries these numbers, so existing ones must keep their values. Type{} starts as
// 0, which matches no name here.
enum class NewsType : std::uint8_t {
    Announcement = 1,
    Inner = 2,
    All = 3,
    Prize = 4,
    Video = 5,
};

struct NewsInfo : Item {
    bool ActiveButton = false;
    std::string ButtonName;
    std::string ButtonLink;
    bool Active = false;
    bool ActivePicture = false;
    std::string PictureLink;
    std::string Note;
    Language Lang{};
    NewsType Type{};
    std::string Description;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("ActiveButton", ActiveButton);
        field("ButtonName", ButtonName);
        field("ButtonLink", ButtonLink);
        field("Active", Active);
        field("ActivePicture", ActivePicture);
        field("PictureLink", PictureLink);
        field("Note", Note);
        field("Lang", Lang);
        field("Type", Type);
        field("Description", Description);
    }
};

// Adds the stores to a complete NewsInfo; visiting it as a plain NewsInfo would leave Stores out.
struct NewsInfoExpanded : NewsInfo {
    std::vector<std::uint8_t> Stores;  // store numbers

    template <class V>
    void Fields(V& field) {
        NewsInfo::Fields(field);
        field("Stores", Stores);
    }
};

struct NewsVideoChannel : Item {
    std::string PictureLink;
    std::string ButtonLink;
    std::string Description;
    std::int16_t Order = 0;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("PictureLink", PictureLink);
        field("ButtonLink", ButtonLink);
        field("Description", Description);
        field("Order", Order);
    }
};

// Pairs one news id with one store id; it has no Item base, so only these two fields are visited.
struct GroupRow {
    std::int16_t NewsID = 0;
    std::uint8_t StoreID = 0;

    template <class V>
    void Fields(V& field) {
        field("NewsID", NewsID);
        field("StoreID", StoreID);
    }
};

struct NewsPrizeInfo {
    // 64 bits wide, like the argument of UserDataApi::GetPrize, while the prize and news ids
    // beside it are 16-bit.
    std::int64_t UserPrizeId = 0;
    std::int16_t PrizeId = 0;
    std::int16_t NewsId = 0;

    template <class V>
    void Fields(V& field) {
        field("UserPrizeId", UserPrizeId);
        field("PrizeId", PrizeId);
        field("NewsId", NewsId);
    }
};

}  // namespace backend
