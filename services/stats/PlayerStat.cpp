/*
 * Reads and writes the preference store directly on each call and keeps no copy of its own.
 * CountAppLogin compares the stored day text with today's and rewrites it on a difference before
 * it returns the count.
 */
#include "services/stats/PlayerStat.h"

#include <ctime>

#include "framework/utilities/PlayerPrefs.h"
#include "services/ServiceHooks.h"

namespace services {

std::string PlayerStat::Today() {
    std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The fixed time part gives equal text for all calls on one local day, so comparing the
    // strings compares days.
    std::strftime(text, sizeof text, "%Y-%m-%d 00:00:00", &local);
    return text;
}

std::string PlayerStat::DayLastEnteringInApp() {
    return PlayerPrefs::HasKey(kDayLastEnteringInApp)
               ? PlayerPrefs::GetString(kDayLastEnteringInApp)
               : Today();
}

void PlayerStat::SetDayLastEnteringInApp(const std::string& day) {
    PlayerPrefs::SetString(kDayLastEnteringInApp, day);
}

int PlayerStat::CountAppLogin() {
    std::string today = Today();
    if (DayLastEnteringInApp() != today) SetDayLastEnteringInApp(today);
    return PlayerPrefs::GetInt(kCountAppLogin);
}

void PlayerStat::AddCountAppLogin(int count) {
    PlayerPrefs::SetInt(kCountAppLogin, PlayerPrefs::GetInt(kCountAppLogin) + count);
}

int PlayerStat::CountMatch() {
    return PlayerPrefs::GetInt(kCountMatch);
}

void PlayerStat::AddCountMatch(int count) {
    PlayerPrefs::SetInt(kCountMatch, PlayerPrefs::GetInt(kCountMatch) + count);
}

}  // namespace services
