#pragma once
// Launch and match counters that pace the interstitials, kept in the
// preference store under their own names. Writing a counter adds to it; the
// counters only grow.

#include <string>

namespace services {

class PlayerStat {
public:
    static constexpr const char* kDayLastEnteringInApp = "DayLastEnteringInApp";
    static constexpr const char* kCountAppLogin = "CountAppLogin";
    static constexpr const char* kCountMatch = "CountMatch";

    /// The stored date of the last launch, or today's when none is stored.
    static std::string DayLastEnteringInApp();
    static void SetDayLastEnteringInApp(const std::string& day);

    /// Launches; reading also brings the stored date up to today.
    static int CountAppLogin();
    static void AddCountAppLogin(int count);

    /// Drives started.
    static int CountMatch();
    static void AddCountMatch(int count);

    /// Today at midnight, local time, as the date is stored.
    static std::string Today();
};

}  // namespace services
