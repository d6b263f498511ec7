#pragma once
// The remote configuration: the record the rest of the game reads for its
// version floor, backend address, shop links and ad switches. It always holds
// a record: the built-in defaults until start-up has fetched and parsed the
// file from the configuration server, the file's values afterwards.

#include <string>
#include <string_view>

#include "backend/wire/Enums.h"

namespace services {

/// Which interstitials may be shown, and whether a hidden banner comes back.
struct AdsOptions {
    bool BeforeBattle = true;
    bool AfterBattle = true;
    bool Settings = true;
    bool TimerInGame = true;
    bool BannerReShowing = false;
};

struct ConfigWebData {
    static constexpr const char* kDefaultMinVersion = "0.5.1";

    std::string MinVersion = kDefaultMinVersion;
    std::string WebHost;  // the backend base URL; the default comes from the settings
    std::string ShopLink;
    AdsOptions Ads;
    std::string HalvornShopLink;
    std::string CindrelShopLink;
    bool GdprEnabled = false;

    /// The defaults, with the backend address of the service settings.
    static ConfigWebData Defaults();

    /// Reads the file's JSON object over the defaults: keys match property
    /// names in any letter case, absent keys keep their defaults, unknown keys
    /// are ignored. False, with the reason, when the text is not such an object
    /// or a known key holds the wrong kind of value.
    static bool Parse(std::string_view json, ConfigWebData& out, std::string* error = nullptr);
};

class ConfigWeb {
public:
    /// The configuration server root, ending in "/"; empty when there is none.
    static std::string RootAddress();

    /// "{root}Config_Skarvel1_{store name}.json".
    static void SetFileAddress(backend::Store store);
    static const std::string& FileAddress();

    static ConfigWebData& Data();
    static void SetData(ConfigWebData data);

    /// True once the file was downloaded in this run.
    static bool IsLoaded();
    static void SetLoaded(bool loaded);
};

}  // namespace services
