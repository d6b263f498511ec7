#include "services/stats/PlayerStat.h"

#include <ctime>
#include <map>

#include "engine/core/Statics.h"
#include "engine/platform/Prefs.h"
#include "services/ServiceHooks.h"

namespace services {
namespace {

// Without a store the counters still count, for this run only.
struct MemoryStore {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
};

MemoryStore& Memory() {
    static engine::Static<MemoryStore> memory;
    return *memory;
}

int GetInt(const char* key) {
    if (auto* prefs = Hooks().prefs) return prefs->GetInt(key, 0);
    auto it = Memory().ints.find(key);
    return it == Memory().ints.end() ? 0 : it->second;
}

void SetInt(const char* key, int value) {
    if (auto* prefs = Hooks().prefs)
        prefs->SetInt(key, value);
    else
        Memory().ints[key] = value;
}

bool HasText(const char* key) {
    if (auto* prefs = Hooks().prefs) return prefs->HasKey(key);
    return Memory().texts.contains(key);
}

std::string GetText(const char* key) {
    if (auto* prefs = Hooks().prefs) return prefs->GetString(key);
    return Memory().texts[key];
}

void SetText(const char* key, const std::string& value) {
    if (auto* prefs = Hooks().prefs)
        prefs->SetString(key, value);
    else
        Memory().texts[key] = value;
}

}  // namespace

std::string PlayerStat::Today() {
    std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d 00:00:00", &local);
    return text;
}

std::string PlayerStat::DayLastEnteringInApp() {
    return HasText(kDayLastEnteringInApp) ? GetText(kDayLastEnteringInApp) : Today();
}

void PlayerStat::SetDayLastEnteringInApp(const std::string& day) {
    SetText(kDayLastEnteringInApp, day);
}

int PlayerStat::CountAppLogin() {
    std::string today = Today();
    if (DayLastEnteringInApp() != today) SetDayLastEnteringInApp(today);
    return GetInt(kCountAppLogin);
}

void PlayerStat::AddCountAppLogin(int count) {
    SetInt(kCountAppLogin, GetInt(kCountAppLogin) + count);
}

int PlayerStat::CountMatch() {
    return GetInt(kCountMatch);
}

void PlayerStat::AddCountMatch(int count) {
    SetInt(kCountMatch, GetInt(kCountMatch) + count);
}

}  // namespace services
