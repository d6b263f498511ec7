#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
Static<std::shared_ptr<Prefs>> gStore;
}

void PlayerPrefs::Install(std::shared_ptr<Prefs> prefs) {
    *gStore = std::move(prefs);
}
Prefs* PlayerPrefs::Store() {
    return gStore->get();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Store() ? Store()->GetInt(key, fallback) : fallback;
}
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return Store() ? Store()->GetFloat(key, fallback) : fallback;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store() ? Store()->GetString(key, fallback) : std::string(fallback);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store() && Store()->HasKey(key);
}
bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return Store() && Store()->SetInt(key, value);
}
bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Store() && Store()->SetFloat(key, value);
}
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Store() && Store()->SetString(key, value);
}
bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Store() && Store()->DeleteKey(key);
}
bool PlayerPrefs::DeleteAll() {
    return Store() && Store()->DeleteAll();
}

}  // namespace engine
