#pragma once
// Enumerations that more than one API family, or the client's settings, use.
// The numbers are the backend's; a number that is not listed still travels
// and stays a plain number.

#include <cstdint>

namespace backend {

/// Stores the game is sold in.
enum class Store : std::uint8_t {
    Unknown = 1,
    GooglePlay = 2,
    IOS = 3,
    Apptutti = 4,
    ApptuttiIOS = 5,
    AuMarket = 10,
    Apptoid = 11,
    EngineEditor = 13,
    Bazaar = 14,
    UDP = 15,
    Amazon = 16,
    FaceBook = 25,
    Poki = 35,
    YandexWeb = 37,
    CreaGamesWeb = 38,
    VK = 39,
    OK = 40,
};

/// Account providers that vouch for a player.
enum class Platform : std::uint8_t {
    Native = 1,
    GooglePlayGames = 2,
    GameCenter = 3,
    ApptuttiID = 4,
    AuMarketID = 10,
    Bazaar = 14,
    UDP_TL = 15,
    Amazon = 16,
    FaceBookID = 25,
    PokiID = 35,
    PokiGuest = 36,
    YandexWeb = 37,
    CreaGamesWeb = 38,
    VK = 39,
    OK = 40,
};

/// Operating systems.
enum class PlatformOS : std::uint8_t {
    Android = 1,
    IOS = 2,
    WebGL = 3,
};

/// Languages; a host that cannot map its own sends 0.
enum class Language : std::uint8_t {
    English = 1,
    Russian = 2,
    German = 3,
    Spanish = 4,
    Korean = 5,
    French = 6,
    Portuguese = 7,
    Japanese = 8,
    Italian = 9,
    Chinese = 10,
    Thai = 11,
    Arabic = 12,
};

/// The maker's games; this one is Skarvel.
enum class GameType : std::int16_t {
    Pravost = 111,
    Ulmerin = 112,
    Dexmoor = 113,
    Ostrevan = 114,
    Reserve1 = 115,
    Reserve2 = 116,
    Skarvel = 141,
    Skarvel2 = 142,
    Hallowret = 150,
};

/// Currencies of the backend.
enum class CurrencyType : std::uint8_t {
    Free = 0,
    Coins = 1,
    Energy = 2,
    VipPoint = 19,
};

/// What a prize gives.
enum class PrizeType : std::uint8_t {
    COIN = 1,
    ENERGY = 2,
    BLOCK = 3,
    WEAPON = 4,
    GUN_FOR_CAR = 5,
    ARMOR = 6,
    SKIN = 7,
    EMOTION = 8,
    CAR = 9,
    KEYS = 10,
    BLOCK_SLOT = 11,
    VIP = 12,
    SCORE = 13,
    LEGEND_GUN = 14,
    LEGEND_ARMOR = 15,
    FRIEND_SLOT = 16,
    SUPPLY = 17,
    OFFER = 18,
    VIP_POINT = 19,
    FIRST_AID_KIT = 20,
    TOURNAMENT = 21,
    BLOCK_UPGRADE = 22,
};

}  // namespace backend
