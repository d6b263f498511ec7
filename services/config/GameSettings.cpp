/*
 * Supplies the build profile and derives the version label, the store name and the login identity
 * from it. Instance gives the loaded asset or one shared default object, and the two Active
 * methods pick the block that fits Store and Configuration, falling back to the unknown block. The
 * Fields methods bind members to the names used in the asset, so renaming one of those strings
 * breaks the match with existing data.
 */
#include "services/config/GameSettings.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "services/ServiceHooks.h"

namespace services {

std::string StoreSettings::FullGameVersion() const {
    return GameVersion + " (" + BundleVersion + ")";
}

void StoreSettings::Fields(engine::FieldList& field) {
    field("GameVersion", GameVersion);
    field("BundleVersion", BundleVersion);
}

// These texts also become part of the configuration file's name through ConfigWeb::SetFileAddress,
// so changing one changes which file is requested.
std::string StoreName(backend::Store store) {
    using S = backend::Store;
    switch (store) {
        case S::Unknown:
            return "Unknown";
        case S::GooglePlay:
            return "GooglePlay";
        case S::IOS:
            return "IOS";
        case S::Apptutti:
            return "Apptutti";
        case S::ApptuttiIOS:
            return "ApptuttiIOS";
        case S::AuMarket:
            return "AuMarket";
        case S::Apptoid:
            return "Apptoid";
        case S::EngineEditor:
            return "EngineEditor";
        case S::Bazaar:
            return "Bazaar";
        case S::UDP:
            return "UDP";
        case S::Amazon:
            return "Amazon";
        case S::FaceBook:
            return "FaceBook";
        case S::Poki:
            return "Poki";
        case S::YandexWeb:
            return "YandexWeb";
        case S::CreaGamesWeb:
            return "CreaGamesWeb";
        case S::VK:
            return "VK";
        case S::OK:
            return "OK";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new store lacks a name.
    return std::to_string(static_cast<int>(store));
}

std::string NewGuid() {
    static std::random_device device;
    // Draws unsigned values and narrows them, because the standard distribution does not allow
    // character types.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char b[16];
    for (auto& v : b)
        v = static_cast<unsigned char>(byte(device));
    // Keeps the low four bits and forces the high ones: 0xA7 becomes 0x07, then 0x47, so the third
    // group starts with 4.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    // Forces the top two bits to binary 10: 0xFF becomes 0x3F, then 0xBF, so the fourth group
    // starts with 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += fmt::format("{:02x}", b[i]);
    }
    return out;
}

std::string ConfigurationSettings::GetDeviceId() const {
    std::string device = DeviceId();
    switch (Authorization) {
        case AuthorizationType::AlwaysNewAccount:
            // Two calls give two identities, so a caller that needs the same account again has to
            // keep the result.
            return device + "_" + NewGuid();
        case AuthorizationType::CustomId:
            // Returned as stored, without the device's id, so installations sharing this text
            // share one identity.
            return CustomId;
        default:
            return device;
    }
}

void ConfigurationSettings::Fields(engine::FieldList& field) {
    field("AuthorizationType", Authorization);
    field("CustomId", CustomId);
}

std::shared_ptr<GameSettings> GameSettings::Instance() {
    // Looks before loading, so a build without the asset goes straight to the defaults; a load
    // that yields null ends there too.
    if (engine::Resources::Find("GameSettings", ".json")) {
        if (auto loaded = engine::Resources::Load<GameSettings>("GameSettings")) return loaded;
    }
    static std::shared_ptr<GameSettings> defaults = std::make_shared<GameSettings>();
    return defaults;
}

const StoreSettings& GameSettings::ActiveStoreSettings() const {
    switch (Store) {
        case backend::Store::GooglePlay:
            return _googlePlayStoreSettings;
        case backend::Store::IOS:
            return _iosStoreSettings;
        case backend::Store::EngineEditor:
            return _engineEditorStoreSettings;
        // Stores without a block of their own, such as Amazon, share the unknown one.
        default:
            return _unknownStoreSettings;
    }
}

const ConfigurationSettings& GameSettings::ActiveConfigurationSettings() const {
    switch (Configuration) {
        case ConfigurationType::Test:
            return _testConfigurationSettings;
        case ConfigurationType::Release:
            return _releaseConfigurationSettings;
        // Catches a number that is neither Release (1) nor Test (2), such as 0.
        default:
            return _unknownConfigurationSettings;
    }
}

void GameSettings::Fields(engine::FieldList& field) {
    field("Store", Store);
    field("Configuration", Configuration);
    field("_engineEditorStoreSettings", _engineEditorStoreSettings);
    field("_googlePlayStoreSettings", _googlePlayStoreSettings);
    field("_iosStoreSettings", _iosStoreSettings);
    field("_unknownStoreSettings", _unknownStoreSettings);
    field("_releaseConfigurationSettings", _releaseConfigurationSettings);
    field("_testConfigurationSettings", _testConfigurationSettings);
    field("_unknownConfigurationSettings", _unknownConfigurationSettings);
}

}  // namespace services
