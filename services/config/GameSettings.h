#pragma once
// The build profile: which store the build is for, release or test, the
// version texts per store and the policy for the device identity per
// configuration. Shipped as the data asset "GameSettings" and read-only at run
// time.

#include <cstdint>
#include <memory>
#include <string>

#include "backend/wire/Enums.h"
#include "engine/core/Asset.h"

namespace services {

/// The store's enumeration member name ("GooglePlay"), or its number as
/// text for a store the enumeration does not list.
std::string StoreName(backend::Store store);

enum class ConfigurationType : std::uint8_t { Release = 1, Test = 2 };
enum class AuthorizationType : std::uint8_t { DeviceId = 0, CustomId = 1, AlwaysNewAccount = 2 };

struct StoreSettings {
    std::string GameVersion;
    std::string BundleVersion;

    /// "1.4 (112)": the version label of the start-up screen and the options.
    std::string FullGameVersion() const;
    void Fields(engine::FieldList& field);
};

struct ConfigurationSettings {
    AuthorizationType Authorization = AuthorizationType::DeviceId;
    std::string CustomId;

    /// The identity the backend client logs in with. A new account each call
    /// gives the device's id and a fresh GUID, "{device}_{guid}".
    std::string GetDeviceId() const;
    void Fields(engine::FieldList& field);
};

/// A fresh random GUID in the hyphenated lower-case form of 36 characters.
std::string NewGuid();

class GameSettings : public engine::Asset {
public:
    backend::Store Store = backend::Store::EngineEditor;
    ConfigurationType Configuration = ConfigurationType::Test;
    StoreSettings _engineEditorStoreSettings;
    StoreSettings _googlePlayStoreSettings;
    StoreSettings _iosStoreSettings;
    StoreSettings _unknownStoreSettings;
    ConfigurationSettings _releaseConfigurationSettings;
    ConfigurationSettings _testConfigurationSettings;
    ConfigurationSettings _unknownConfigurationSettings;

    /// The asset "GameSettings", or built-in defaults when there is none.
    static std::shared_ptr<GameSettings> Instance();

    const StoreSettings& ActiveStoreSettings() const;
    const ConfigurationSettings& ActiveConfigurationSettings() const;
    bool IsTest() const { return Configuration == ConfigurationType::Test; }
    bool IsRelease() const { return Configuration == ConfigurationType::Release; }

    void Fields(engine::FieldList& field) override;
};

}  // namespace services
