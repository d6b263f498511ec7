/*
 * Gives static access to one set of preferences, held either by an attached store or by a map in
 * memory. Every read and write looks at the store pointer first and falls back to the map when it
 * is null. Both sides treat a value of another kind like a missing one, and the TryGet methods
 * build on that.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <cmath>
#include <map>
#include <variant>

#include "engine/core/Statics.h"
#include "engine/platform/Prefs.h"

namespace engine {
namespace {

using MemoryValue = std::variant<int, float, std::string>;

struct PrefsState {
    std::shared_ptr<Prefs> owned;
    // Null selects `memory`. `owned` is filled only by Install, to keep this same store alive.
    Prefs* store = nullptr;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, MemoryValue, std::less<>> memory;
};

PrefsState& State() {
    static Static<PrefsState> state;
    return *state;
}

template <class T>
const T* FindMemory(std::string_view key) {
    auto& memory = State().memory;
    auto it = memory.find(key);
    // Null for a missing key and for a value of another kind alike, so the getters return their
    // fallback in both cases.
    return it == memory.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void PlayerPrefs::Attach(Prefs* store) {
    State().owned.reset();
    // Values in memory are neither copied to the store nor cleared: they are out of reach while it
    // is attached and visible again after Attach(nullptr).
    State().store = store;
}

void PlayerPrefs::Install(std::shared_ptr<Prefs> store) {
    // Read before the move empties `store`; the pointer also names the new store by the time the
    // old one is released.
    State().store = store.get();
    State().owned = std::move(store);
}

Prefs* PlayerPrefs::Store() {
    return State().store;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    if (auto* store = State().store) return store->HasKey(key);
    return State().memory.find(key) != State().memory.end();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    if (auto* store = State().store) return store->GetInt(key, fallback);
    const int* value = FindMemory<int>(key);
    return value ? *value : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    if (auto* store = State().store) return store->GetFloat(key, fallback);
    const float* value = FindMemory<float>(key);
    return value ? *value : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    if (auto* store = State().store) return store->GetString(key, fallback);
    const std::string* value = FindMemory<std::string>(key);
    return value ? *value : std::string(fallback);
}

// A store hands back the fallback for a value of another kind; asking with two
// different fallbacks tells a stored value from a missing or foreign one.
std::optional<int> PlayerPrefs::TryGetInt(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    int low = GetInt(key, INT_MIN);
    if (low != INT_MIN) return low;
    // A stored INT_MIN looks like the first fallback, so a second question settles it: the stored
    // value comes back as INT_MIN again, while a missing or foreign one gives INT_MAX.
    if (GetInt(key, INT_MAX) == INT_MIN) return INT_MIN;
    return std::nullopt;
}

std::optional<float> PlayerPrefs::TryGetFloat(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    float a = GetFloat(key, -1.0f);
    float b = GetFloat(key, -2.0f);
    // A stored -1 answers -1 twice and is returned; a stored string answers -1 and then -2 and is
    // not. NaN and infinity are turned away here too.
    if (a != b || !std::isfinite(a)) return std::nullopt;
    return a;
}

// A write replaces whatever kind the key held: after SetInt, GetFloat on that key gives its
// fallback.
void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* store = State().store)
        store->SetInt(key, value);
    else
        State().memory[std::string(key)] = value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* store = State().store)
        store->SetFloat(key, value);
    else
        State().memory[std::string(key)] = value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = State().store)
        store->SetString(key, value);
    else
        State().memory[std::string(key)] = std::string(value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* store = State().store) {
        store->DeleteKey(key);
    } else if (auto it = State().memory.find(key); it != State().memory.end()) {
        State().memory.erase(it);
    }
}

void PlayerPrefs::DeleteAll() {
    // Only the active side is emptied; values in memory behind an attached store remain.
    if (auto* store = State().store)
        store->DeleteAll();
    else
        State().memory.clear();
}

}  // namespace engine
