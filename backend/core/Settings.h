#pragma once
// The backend client's one static context: where the backend lives, who the
// player is to it, which store, platform, language and game the client speaks
// for, and which logger hears it. Every request reads it when it is built.
// The host fills it at start-up; nothing is kept between runs. A required
// value read while unset, or written blank, raises ClientError and keeps the
// old value.

#include "backend/core/Logger.h"
#include "backend/wire/Enums.h"
#include "backend/wire/Guid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Settings {
public:
    static std::string WebHost();  // the base URL, ending in "/"
    static void SetWebHost(std::string_view value);
    static std::string SessionServerHost();
    static void SetSessionServerHost(std::string_view value);
    static std::string AccountId();
    static void SetAccountId(std::string_view value);
    static std::string DeviceId();
    static void SetDeviceId(std::string_view value);

    static std::int64_t MyUserId();
    static void SetMyUserId(std::int64_t value);  // 1 and above
    static Store MyStore();
    static void SetMyStore(Store value);
    static Language MyLanguage();
    static void SetMyLanguage(Language value);
    static GameType MyGameType();
    static void SetMyGameType(GameType value);
    static Platform MyPlatform();
    static void SetMyPlatform(Platform value);

    static std::string Version();  // "N/A" while blank
    static void SetVersion(std::string_view value);
    static std::int16_t VersionId();
    static void SetVersionId(std::int16_t value);
    static std::string MyToken();  // empty while unset
    static void SetMyToken(std::string_view value);
    static Guid SessionID();
    static void SetSessionID(const Guid& value);
    static const std::optional<std::vector<std::string>>& InnerSign();
    static void SetInnerSign(std::optional<std::vector<std::string>> value);

    static bool IsBan();  // held for the host; the client never sets it
    static bool IsDebug();
    static void SetIsDebug(bool value);
    static bool UseCustomTransport();
    static void SetUseCustomTransport(bool value);

    static Logger& Log();
    static void SetCustomLogger(std::shared_ptr<Logger> logger);  // null: the default again
};

}  // namespace backend
