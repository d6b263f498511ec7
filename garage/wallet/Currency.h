#pragma once
// One balance of the wallet, kept in the player's store under its own key and
// written the moment it changes. A balance stays within 0..INT_MAX: credits
// stop at the top instead of wrapping round, and charges never go below 0.

#include <string>

namespace Race {

class Currency {
public:
    /// Reads the stored balance, or stores `startValue` when the key is missing.
    Currency(std::string prefsKey, int startValue);

    int Balance() const { return _balance; }
    /// Sets the balance and stores it at once.
    void SetBalance(int value);

    /// Adds a credit of 0 or more, stopping at the largest balance; returns
    /// what was really added.
    int Add(int value);
    /// Takes `value` (0 or more) when the balance covers it; false, and no
    /// change, otherwise.
    bool Remove(int value);

    const std::string& PrefsKey() const { return _prefsKey; }

private:
    std::string _prefsKey;
    int _balance = 0;
};

}  // namespace Race
