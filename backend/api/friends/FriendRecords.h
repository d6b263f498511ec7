/*
 * Describes friend and chat data as plain structs whose Fields method hands a visitor the name of
 * each field with a reference to it. A derived record's Fields hides the one it inherits, so it
 * calls that one first; dropping the call would lose the base fields. FriendExpandedCars thus
 * passes through FriendExpanded and Friend down to SomeItem before adding its own. A new member
 * must also be listed in Fields, or the visitor will not see it.
 */
#pragma once
// Friend lists, expanded friend profiles with their cars, and the chat's
// complaints and bans.

#include "backend/api/blocks/BlockRecords.h"
#include "backend/wire/DateTime.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace backend {

// The numbering starts at 1, so the 0 that State{} gives in a default Friend matches no
// enumerator, and a switch over the status has to expect it.
enum class FriendshipStatus : std::uint8_t {
    InviteSent = 1,
    InviteReceived = 2,
    Friendship = 3,
    InMyBlackList = 4,
    InHisBlackList = 5,
    NoLink = 6,
    IsMutualBlackList = 7,
};

// Value 0 is no act either; FriendshipRequest starts with it until Act is set.
enum class FriendshipAct : std::uint8_t {
    SendInvite = 1,
    AcceptInvite = 2,
    CancelInvite = 3,
    ToBlackList = 4,
    DeleteLink = 5,
};

enum class ComplaintResult : std::uint8_t { None = 0, Prevention = 1, Ban = 2 };

/// A friend; the Id is the friend's user id.
struct Friend : SomeItem<std::int64_t> {
    FriendshipStatus State{};

    Friend() = default;
    // Id belongs to the base, so the initializer list cannot set it and the body does.
    Friend(std::int64_t id, FriendshipStatus state) : State(state) { Id = id; }

    template <class V>
    void Fields(V& field) {
        SomeItem::Fields(field);
        field("State", State);
    }
};

struct FriendWeapon : Item {
    // Eight bits, against 32 in UserWarItem::Level: a level of 256 copied from there would become
    // 0.
    std::uint8_t Level = 0;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Level", Level);
    }
};

struct FriendExpanded : Friend {
    std::vector<FriendWeapon> Weapons;
    std::string Name;
    std::uint8_t Level = 0;
    std::int32_t Score = 0;
    std::int32_t Wins = 0;
    // The order arms, body, head, legs is not that of ArmorType, where Head is 2 and Body 3.
    std::int16_t WeaponId = 0, ArmorArms = 0, ArmorBody = 0, ArmorHead = 0, ArmorLegs = 0;
    std::uint8_t SkinId = 0;
    bool IsCustom = false;
    std::string SkinCustom;

    template <class V>
    void Fields(V& field) {
        Friend::Fields(field);
        field("Weapons", Weapons);
        field("Name", Name);
        field("Level", Level);
        field("Score", Score);
        field("Wins", Wins);
        field("WeaponId", WeaponId);
        field("ArmorArms", ArmorArms);
        field("ArmorBody", ArmorBody);
        field("ArmorHead", ArmorHead);
        field("ArmorLegs", ArmorLegs);
        field("SkinId", SkinId);
        field("IsCustom", IsCustom);
        field("SkinCustom", SkinCustom);
    }
};

struct FriendExpandedCars : FriendExpanded {
    std::map<std::int64_t, UserCar> Cars;             // car id to car
    // Look kinds up with find or at: operator[] would add a missing kind with level 0.
    std::map<std::int16_t, std::uint8_t> BlockLevel;  // block kind to level

    template <class V>
    void Fields(V& field) {
        FriendExpanded::Fields(field);
        field("Cars", Cars);
        field("BlockLevel", BlockLevel);
    }
};

struct FriendInfoShort : Friend {
    std::uint8_t Level = 0;
    std::string Name;
    std::int32_t Rate = 0;

    template <class V>
    void Fields(V& field) {
        Friend::Fields(field);
        field("Level", Level);
        field("Name", Name);
        field("Rate", Rate);
    }
};

struct FriendshipRequest {
    FriendshipAct Act{};
    std::int64_t FriendId = 0;

    template <class V>
    void Fields(V& field) {
        field("Act", Act);
        field("FriendId", FriendId);
    }
};

struct UserFriendStatResponse : Response {
    std::int16_t MaxFriends = 0;
    bool MaxFriendPurchase = false;
    std::int16_t CountFriends = 0;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("MaxFriends", MaxFriends);
        field("MaxFriendPurchase", MaxFriendPurchase);
        field("CountFriends", CountFriends);
    }
};

struct ChatBan {
    std::uint8_t TypeId = 0;
    DateTime End;

    template <class V>
    void Fields(V& field) {
        field("TypeId", TypeId);
        field("End", End);
    }
};

struct ChatComplainRequest {
    std::int64_t Abuser = 0;
    std::uint8_t ComplaintType = 0;
    std::string Message;

    template <class V>
    void Fields(V& field) {
        field("Abuser", Abuser);
        field("ComplaintType", ComplaintType);
        field("Message", Message);
    }
};

}  // namespace backend
