/*
 * Keeps one balance in memory and mirrors it to PlayerPrefs, with Add and Remove writing through
 * SetBalance only when the amount really changes.
 */
#include "garage/wallet/Currency.h"

#include <climits>
#include <utility>

#include "engine/platform/PlayerPrefs.h"

namespace Race {

// A missing key is stored with the start value straight away, so later runs find it and ignore the
// start value.
Currency::Currency(std::string prefsKey, int startValue) : _prefsKey(std::move(prefsKey)) {
    if (engine::PlayerPrefs::HasKey(_prefsKey))
        _balance = engine::PlayerPrefs::GetInt(_prefsKey, startValue);
    else
        SetBalance(startValue);
}

void Currency::SetBalance(int value) {
    _balance = value;
    engine::PlayerPrefs::SetInt(_prefsKey, _balance);
}

int Currency::Add(int value) {
    if (value <= 0) return 0;
    // Widened, so that a credit near the top cannot overflow.
    long long sum = static_cast<long long>(_balance) + value;
    int next = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
    int added = next - _balance;
    if (added != 0) SetBalance(next);
    return added;
}

bool Currency::Remove(int value) {
    // With a balance of 100, removing 100 leaves 0 and removing 101 is refused.
    if (value < 0 || _balance < value) return false;
    if (value != 0) SetBalance(_balance - value);
    return true;
}

}  // namespace Race
