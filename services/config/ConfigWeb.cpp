/*
 * Turns the text of the remote configuration into a record and holds the current record, file
 * address and loaded flag for the run. Parse fills a copy of the defaults and hands it over only
 * when the known keys could be read, so a bad file never leaves a half-filled record. It does not
 * touch the shared state: its caller has to pass the result to SetData and report the download
 * with SetLoaded.
 */
#include "services/config/ConfigWeb.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Statics.h"
#include "services/ServiceSettings.h"
#include "services/config/GameSettings.h"

namespace services {
namespace {

using Json = nlohmann::json;

// The flag and the record are independent: SetData does not set loaded, and Data returns a usable
// record while loaded is still false.
struct State {
    std::optional<ConfigWebData> data;  // made from the settings on first use
    std::string fileAddress;
    bool loaded = false;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative values, which a
               // plain char can hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Looks a key up by name in any letter case; an exact match wins.
const Json* Find(const Json& object, std::string_view name) {
    if (auto it = object.find(name); it != object.end()) return &*it;
    // Keys are visited in sorted order, capitals first, so for "WebHost" a file with both
    // "webhost" and "WEBHOST" yields the value of "WEBHOST".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &it.value();
    return nullptr;
}

// Reads one value when present; records why it could not.
template <class T>
bool Read(const Json& object, std::string_view name, T& value, std::string& error) {
    const Json* found = Find(object, name);
    // A missing key and an explicit null both count as success and leave the value alone, which is
    // how the defaults survive.
    if (!found || found->is_null()) return true;
    // Any type other than bool is read as text, so a numeric setting would need a branch of its
    // own.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            error = fmt::format("\"{}\" is not true or false", name);
            return false;
        }
        value = found->get<bool>();
    } else {
        if (!found->is_string()) {
            error = fmt::format("\"{}\" is not a text", name);
            return false;
        }
        value = found->get<std::string>();
    }
    return true;
}

bool ReadAds(const Json& object, AdsOptions& ads, std::string& error) {
    const Json* found = Find(object, "AdsOptions");
    if (!found || found->is_null()) return true;
    if (!found->is_object()) {
        error = "\"AdsOptions\" is not an object";
        return false;
    }
    // The chain stops at the first key that fails, so the error names that key: a BeforeBattle of
    // 1 gives "BeforeBattle" is not true or false.
    return Read(*found, "BeforeBattle", ads.BeforeBattle, error) &&
           Read(*found, "AfterBattle", ads.AfterBattle, error) &&
           Read(*found, "Settings", ads.Settings, error) &&
           Read(*found, "TimerInGame", ads.TimerInGame, error) &&
           Read(*found, "BannerReShowing", ads.BannerReShowing, error);
}

}  // namespace

ConfigWebData ConfigWebData::Defaults() {
    ConfigWebData data;
    data.WebHost = Settings().defaultWebHost;
    return data;
}

bool ConfigWebData::Parse(std::string_view text, ConfigWebData& out, std::string* error) {
    std::string why;
    // The last argument turns exceptions off; broken text comes back as a discarded value, which
    // is tested below.
    Json json = Json::parse(text, nullptr, false);
    ConfigWebData data = Defaults();
    bool ok = true;
    if (json.is_discarded() || !json.is_object()) {
        why = "the file is not a JSON object";
        ok = false;
    } else {
        ok = Read(json, "MinVersion", data.MinVersion, why) &&
             Read(json, "WebHost", data.WebHost, why) &&
             Read(json, "ShopLink", data.ShopLink, why) && ReadAds(json, data.Ads, why) &&
             Read(json, "HalvornShopLink", data.HalvornShopLink, why) &&
             Read(json, "CindrelShopLink", data.CindrelShopLink, why) &&
             Read(json, "GdprEnabled", data.GdprEnabled, why);
    }
    if (!ok) {
        // Returns with out untouched, so the caller can go on using the record it had.
        if (error) *error = why;
        return false;
    }
    out = std::move(data);
    return true;
}

std::string ConfigWeb::RootAddress() {
    return Settings().configRoot;
}

void ConfigWeb::SetFileAddress(backend::Store store) {
    // Composed at the time of the call, so a root that changes later needs another call. With an
    // empty root, Google Play gives just "Config_Skarvel1_GooglePlay.json".
    Current().fileAddress =
        fmt::format("{}Config_Skarvel1_{}.json", RootAddress(), StoreName(store));
}

const std::string& ConfigWeb::FileAddress() {
    return Current().fileAddress;
}

ConfigWebData& ConfigWeb::Data() {
    auto& state = Current();
    if (!state.data) state.data = ConfigWebData::Defaults();
    return *state.data;
}

void ConfigWeb::SetData(ConfigWebData data) {
    // When a record exists it is assigned in place, so a reference obtained from Data stays valid
    // and shows the new values.
    Current().data = std::move(data);
}

bool ConfigWeb::IsLoaded() {
    return Current().loaded;
}

void ConfigWeb::SetLoaded(bool loaded) {
    Current().loaded = loaded;
}

}  // namespace services
