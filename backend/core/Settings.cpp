/*
 * Keeps the client's settings in one shared Values object behind static getters and setters.
 * Hosts, account, device, user, store, language, game and platform must be set before they are
 * read, or the getter throws ClientError; the others can be read at any time. Logging uses the
 * same object: the default logger asks Settings::IsDebug() before writing, so with it a refusal
 * shows in the log only in debug mode, but it throws either way.
 */
#include "backend/core/Settings.h"

#include "backend/core/ClientError.h"
#include "backend/core/Text.h"
#include "engine/core/Statics.h"

#include <fmt/format.h>

namespace backend {
namespace {

// An empty optional means not set, which keeps a value of zero apart from a missing one; the
// required text settings use blank for the same purpose. The default logger is created with the
// rest, so Log() has an object from the start.
struct Values {
    std::string webHost, sessionServerHost, accountId, deviceId, version, token;
    std::optional<std::int64_t> userId;
    std::optional<Store> store;
    std::optional<Language> language;
    std::optional<GameType> gameType;
    std::optional<Platform> platform;
    std::int16_t versionId = 1;
    Guid sessionId;
    std::optional<std::vector<std::string>> innerSign;
    bool isBan = false, isDebug = false, useCustomTransport = false;
    std::shared_ptr<Logger> logger = std::make_shared<ConsoleLogger>();
};

engine::Static<Values> values;

enum class Note { None, Info, Error };

// Logs at the chosen level, then throws the same text. As it never returns, Required and Keep need
// no else after it.
[[noreturn]] void Refuse(const std::string& message, Note note) {
    if (note == Note::Info) Settings::Log().Info(message);
    if (note == Note::Error) Settings::Log().Error(message);
    throw ClientError(message);
}

// Returns a copy, so a later setter does not alter the string a caller already holds.
std::string Required(const std::string& value, const char* message, Note note) {
    if (IsBlank(value)) Refuse(message, note);
    return value;
}

void Keep(std::string& slot, std::string_view value, const char* message, Note note) {
    // Checked before the assignment, so a refused value leaves the earlier one in place.
    if (IsBlank(value)) Refuse(message, note);
    slot = value;
}

// Tests presence, not value, and throws without logging. Calls with two arguments pick this
// overload; those with a Note pick the text version above.
template <class T>
T Required(const std::optional<T>& value, const char* message) {
    if (!value) throw ClientError(message);
    return *value;
}

}  // namespace

std::string Settings::WebHost() {
    return Required(values->webHost, "WebHost in DAL is NULL or Empty", Note::Info);
}
void Settings::SetWebHost(std::string_view value) {
    Keep(values->webHost, value, "Value (from set) WebHost DAL is NULL or Empty", Note::Info);
    // Reached only once the value is stored, since Keep throws on a refused one.
    Log().Info(fmt::format("WebHost in DAL changed on {}", value));
}

std::string Settings::SessionServerHost() {
    return Required(values->sessionServerHost, "sessionServerHost in DAL is NULL or Empty",
                    Note::Info);
}
void Settings::SetSessionServerHost(std::string_view value) {
    Keep(values->sessionServerHost, value,
         "Value (from set) _sessionServerHost DAL is NULL or Empty", Note::Info);
    Log().Info(fmt::format("_sessionServerHost in DAL changed on {}", value));
}

std::string Settings::AccountId() {
    return Required(values->accountId, "No AccountId in DAL", Note::Error);
}
void Settings::SetAccountId(std::string_view value) {
    Keep(values->accountId, value, "Not correct value for AccountId", Note::Error);
}

std::string Settings::DeviceId() {
    return Required(values->deviceId, "No DeviceId in DAL", Note::Error);
}
void Settings::SetDeviceId(std::string_view value) {
    Keep(values->deviceId, value, "Not correct value for DeviceId", Note::Error);
}

std::int64_t Settings::MyUserId() {
    return Required(values->userId, "No user in DAL (Possible not yet authorized)");
}
void Settings::SetMyUserId(std::int64_t value) {
    // The lowest id accepted is 1. Given 0 or -5, this throws with the number in the message, and
    // an id stored before stays.
    if (value <= 0)
        throw ClientError(
            fmt::format("Not correct user:'{}' in DAL (Possible not yet authorized)", value));
    values->userId = value;
}

Store Settings::MyStore() {
    return Required(values->store, "No store in DAL (Possible not yet init)");
}
void Settings::SetMyStore(Store value) {
    values->store = value;
}

Language Settings::MyLanguage() {
    return Required(values->language, "No language in DAL (Possible not yet init)");
}
void Settings::SetMyLanguage(Language value) {
    values->language = value;
}

GameType Settings::MyGameType() {
    return Required(values->gameType, "No game in DAL (Possible not yet init)");
}
void Settings::SetMyGameType(GameType value) {
    values->gameType = value;
}

Platform Settings::MyPlatform() {
    return Required(values->platform, "No platform in DAL");
}
void Settings::SetMyPlatform(Platform value) {
    values->platform = value;
}

std::string Settings::Version() {
    // The setter accepts a blank version and the replacement happens only on reading, so callers
    // get "N/A" instead of an exception.
    return IsBlank(values->version) ? "N/A" : values->version;
}
void Settings::SetVersion(std::string_view value) {
    values->version = value;
}

std::int16_t Settings::VersionId() {
    return values->versionId;
}
void Settings::SetVersionId(std::int16_t value) {
    values->versionId = value;
}

std::string Settings::MyToken() {
    // Returned as stored, without the check that AccountId has, so callers must expect it to be
    // empty before SetMyToken.
    return values->token;
}
void Settings::SetMyToken(std::string_view value) {
    values->token = value;
}

Guid Settings::SessionID() {
    return values->sessionId;
}
void Settings::SetSessionID(const Guid& value) {
    values->sessionId = value;
}

const std::optional<std::vector<std::string>>& Settings::InnerSign() {
    // A reference into the shared object: SetInnerSign changes what it shows and can invalidate
    // references to its strings, so copy the list to keep it. Having no value and having an empty
    // list are distinct states.
    return values->innerSign;
}
void Settings::SetInnerSign(std::optional<std::vector<std::string>> value) {
    values->innerSign = std::move(value);
}

bool Settings::IsBan() {
    return values->isBan;
}
bool Settings::IsDebug() {
    return values->isDebug;
}
void Settings::SetIsDebug(bool value) {
    values->isDebug = value;
}
bool Settings::UseCustomTransport() {
    return values->useCustomTransport;
}
void Settings::SetUseCustomTransport(bool value) {
    values->useCustomTransport = value;
}

Logger& Settings::Log() {
    return *values->logger;
}
void Settings::SetCustomLogger(std::shared_ptr<Logger> logger) {
    // A null argument brings back the console logger, so Log() still has an object to dereference.
    // The old logger is destroyed here unless something else shares it, so a reference from Log()
    // must not be kept across this call.
    values->logger = logger ? std::move(logger) : std::make_shared<ConsoleLogger>();
}

}  // namespace backend
