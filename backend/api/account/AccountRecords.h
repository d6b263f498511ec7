#pragma once
// Records of authorization, account information, account links and the
// name-and-password login.

#include "backend/wire/DateTime.h"
#include "backend/wire/Enums.h"
#include "backend/wire/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

enum class AccountStateInfo : std::uint8_t {
    NotFound = 0,
    Coincide = 1,
    FoundDifferent = 2,
    Unknown = 3,
};

enum class TLoginState : std::uint8_t {
    Unknown = 0,
    UserIsExists = 1,
    PasswordOrLoginInvalid = 2,
    PasswordToLong = 3,
    PasswordToShort = 4,
    NameToLong = 5,
    NameToShort = 6,
    Success = 7,
    NoLatinLogin = 8,
    NoLatinPass = 9,
};

// Requests, written as "data".

struct AuthorizationRequest {
    std::string DeviceUid;
    std::string AccountUid;
    backend::Platform Platform{};
    backend::Store Store{};
    backend::Language Language{};
    std::string Version;
    std::optional<std::vector<std::string>> Achives;  // null when never set

    template <class V>
    void Fields(V& field) {
        field("DeviceUid", DeviceUid);
        field("AccountUid", AccountUid);
        field("Platform", Platform);
        field("Store", Store);
        field("Language", Language);
        field("Version", Version);
        field("Achives", Achives);
    }
};

struct AccountInfoRequest {
    std::string AccountUid;
    backend::Platform Platform{};

    template <class V>
    void Fields(V& field) {
        field("AccountUid", AccountUid);
        field("Platform", Platform);
    }
};

struct AccountInfoRequestAnon : AccountInfoRequest {
    std::string DeviceId;

    template <class V>
    void Fields(V& field) {
        AccountInfoRequest::Fields(field);
        field("DeviceId", DeviceId);
    }
};

struct BrennAccountRequest {
    std::string AccountUid;
    std::string BrennAccountUid;
    std::string NativeId;

    template <class V>
    void Fields(V& field) {
        field("AccountUid", AccountUid);
        field("BrennAccountUid", BrennAccountUid);
        field("NativeId", NativeId);
    }
};

struct AccountLinkRequest {
    std::string DeviceUid;
    std::string AccountUid;
    backend::Platform Platform{};

    template <class V>
    void Fields(V& field) {
        field("DeviceUid", DeviceUid);
        field("AccountUid", AccountUid);
        field("Platform", Platform);
    }
};

struct AccountRelinkRequest {
    std::string NewAccountUid;
    std::string OldAccountUid;
    backend::Platform Platform{};

    template <class V>
    void Fields(V& field) {
        field("NewAccountUid", NewAccountUid);
        field("OldAccountUid", OldAccountUid);
        field("Platform", Platform);
    }
};

struct TLoginRequest {
    std::string Login;
    std::string Password;

    template <class V>
    void Fields(V& field) {
        field("Login", Login);
        field("Password", Password);
    }
};

// Responses.

struct AuthorizationResponse : Response {
    bool IsBanned = false;
    bool IsNewUser = false;
    std::string Token;
    std::int32_t BanStatus = 0;
    std::int64_t UserId = 0;
    std::uint8_t BanReason = 0;
    std::int16_t VersionId = 0;
    bool IsNewAccount = false;
    bool IsNewDevice = false;
    DateTime LastEnter;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("IsBanned", IsBanned);
        field("IsNewUser", IsNewUser);
        field("Token", Token);
        field("BanStatus", BanStatus);
        field("UserId", UserId);
        field("BanReason", BanReason);
        field("VersionId", VersionId);
        field("IsNewAccount", IsNewAccount);
        field("IsNewDevice", IsNewDevice);
        field("LastEnter", LastEnter);
    }
};

struct AccountInfo {
    std::string MyName;
    std::uint8_t Level = 0;
    std::uint8_t TrainingState = 0;
    bool IsMigrant = false;

    template <class V>
    void Fields(V& field) {
        field("MyName", MyName);
        field("Level", Level);
        field("TrainingState", TrainingState);
        field("IsMigrant", IsMigrant);
    }
};

struct AccountInfoResponseAnon : Response {
    AccountInfo Info;
    bool FoundOnDevice = false;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Info", Info);
        field("FoundOnDevice", FoundOnDevice);
    }
};

struct AccountInfoResponse : AccountInfoResponseAnon {
    AccountStateInfo State{};

    template <class V>
    void Fields(V& field) {
        AccountInfoResponseAnon::Fields(field);
        field("State", State);
    }
};

struct TLoginResponse : Response {
    std::string UID;
    TLoginState State{};

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("UID", UID);
        field("State", State);
    }
};

}  // namespace backend
