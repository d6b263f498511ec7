// Checks of the shipped content: every text key that content or code uses
// exists in every language, and the game-data asset loads as designed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "framework/gamedata/mv_GameData.h"
#include "framework/localization/mv_Localization.h"

namespace {

using namespace framework_test;
namespace fs = std::filesystem;

// The source folders sit beside the content folder, hence its parent. The defined path must not
// end in a slash, because parent_path would then drop only the slash.
const fs::path kRoot = fs::path(SKARVEL_CONTENT_DIR).parent_path();

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fields whose text values are localization keys.
bool IsKeyField(const std::string& name) {
    static const std::set<std::string> kFields = {"StringID", "StringIDs",       "_text",
                                                  "textKey",  "headerKey",       "descriptionKey",
                                                  "yesKey",   "LocalizationKey", "infoDescription"};
    return kFields.contains(name);
}

// The keys that code names: literals handed to a lookup, the constants handed
// to one, and text constants named as keys ("exitGame_header", "ui.hud.kmh";
// store keys such as "Soft" or "TEDK" have neither a dot nor an underscore).
void CollectCodeKeys(const std::map<std::string, std::string>& files,
                     std::map<std::string, std::string>& keys) {
    // Takes the key out of a call such as GetLocalizedText("ui.hud.kmh"). The backslash before the
    // last quote keeps it apart from the bracket, since the two together would end the raw string.
    static const std::regex kLiteral(R"(GetLocalizedText\(\s*"([^"]+)\")");
    // Qualifiers in front of the constant are matched but not captured, so Keys::EXIT yields EXIT,
    // the form in which its definition is found.
    static const std::regex kNamed(R"(GetLocalizedText\(\s*(?:\w+::)*([A-Z][A-Z0-9_]+)\s*\))");
    // Matches both NAME = "value" and NAME{"value"}. The pattern itself contains a bracket
    // followed by a quote, so the raw string needs its own delimiter.
    static const std::regex kConstant(R"re(\b([A-Z][A-Z0-9_]*)\s*(?:=|\{)\s*"([^"]+)")re");
    std::set<std::string> named;
    for (const auto& [where, code] : files) {
        for (std::sregex_iterator it(code.begin(), code.end(), kLiteral), end; it != end; ++it)
            keys.emplace((*it)[1].str(), where);
        for (std::sregex_iterator it(code.begin(), code.end(), kNamed), end; it != end; ++it)
            named.insert((*it)[1].str());
    }
    // A second pass is needed because a constant may be defined in a file that comes before the
    // one using it, so all the names must be known first.
    for (const auto& [where, code] : files) {
        for (std::sregex_iterator it(code.begin(), code.end(), kConstant), end; it != end; ++it) {
            const std::string name = (*it)[1].str(), value = (*it)[2].str();
            // A constant named EXIT_KEY with the value "exitGame_header" counts by its name alone,
            // while SOFT_KEY with "Soft" counts only if some code hands it to a lookup.
            const bool keyName =
                name.ends_with("_KEY") && value.find_first_of("._") != std::string::npos;
            if (keyName || named.contains(name)) keys.emplace(value, where + " " + name);
        }
    }
}

// Walks the tree while carrying the name of the nearest member. Items of an array keep the array's
// name, so "StringIDs": ["a", "b"] gives both keys, while an object inside an array goes by its
// own member names.
void CollectKeys(const engine::Json& node, const std::string& field, const fs::path& file,
                 std::map<std::string, std::string>& keys) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it)
            CollectKeys(it.value(), it.key(), file, keys);
    } else if (node.is_array()) {
        for (const auto& item : node)
            CollectKeys(item, field, file, keys);
    } else if (node.is_string() && IsKeyField(field) && !node.get<std::string>().empty()) {
        // emplace keeps the first entry, so a key used in several files is reported with the first
        // place found.
        keys.emplace(node.get<std::string>(), file.string());
    }
}

class ContentTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Set after the base SetUp so that these roots are the last ones given, and the tests read
        // the shipped content.
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR});
    }
};

TEST_F(ContentTest, EveryTextKeyInContentAndCodeExistsInEveryLanguage) {
    std::map<std::string, std::string> used;  // key -> where
    for (const auto& entry : fs::recursive_directory_iterator(SKARVEL_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        // Files directly in this folder hold the texts themselves, so they are not searched for
        // uses of keys.
        if (entry.path().parent_path().filename() == "Localization") continue;
        // With exceptions turned off, text that does not parse becomes a discarded value. That is
        // neither object, array nor string, so it adds no keys.
        CollectKeys(engine::Json::parse(ReadFile(entry.path()), nullptr, false), "", entry.path(),
                    used);
    }
    std::map<std::string, std::string> code;  // where -> text
    for (const char* folder :
         {"framework", "vehicle", "control", "services", "driving", "garage", "startup", "app"}) {
        // The directory iterator throws on a path that does not exist, so a missing folder is
        // skipped first.
        if (!fs::exists(kRoot / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const auto ext = entry.path().extension();
            if (ext == ".cpp" || ext == ".h") code[entry.path().string()] = ReadFile(entry.path());
        }
    }
    CollectCodeKeys(code, used);

    mv_Localization* localization = mv_Localization::Instance();
    ASSERT_NE(localization, nullptr);
    ASSERT_EQ(localization->Languages.size(), 2u);
    const std::vector<std::string> all = localization->GetIdsList();
    ASSERT_FALSE(all.empty());
    for (size_t i = 0; i < localization->Languages.size(); ++i) {
        // TryGetText answers for the language in use, so the switch has to come before the
        // lookups.
        localization->SetLanguage(static_cast<int>(i));
        const std::string& language = localization->Languages[i].LanguageName;
        std::string text;
        // Keys in use only have to be found here; the loop over all listed keys below also demands
        // that the text is not empty.
        for (const auto& [key, where] : used)
            EXPECT_TRUE(localization->TryGetText(key, text))
                << "\"" << key << "\" (" << where << ") has no " << language << " text";
        for (const std::string& key : all)
            EXPECT_TRUE(localization->TryGetText(key, text) && !text.empty())
                << "\"" << key << "\" has no " << language << " text";
    }
}

TEST_F(ContentTest, GameDataHasItsModesRewardsAndDefaults) {
    mv_GameData* data = mv_GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StartSoftValue, 300);
    EXPECT_EQ(data->StartHardValue, 0);
    EXPECT_EQ(data->SoftPriceForCustomize, 250);
    EXPECT_EQ(data->HardForRateUs, 40);
    // The result is keyed by mode, so two entries for the same mode would fold into one and make
    // the sizes differ.
    EXPECT_EQ(data->ModeData().size(), data->_modeData.size());
    // This stops the test before at(), which throws when the mode is absent.
    ASSERT_TRUE(data->ModeData().contains(GameMode::GameModeType::Free));
    EXPECT_TRUE(data->ModeData().at(GameMode::GameModeType::Free).HasTraffic());
    EXPECT_EQ(data->advertisingSettings.Rewards.size(), 8u);
    EXPECT_EQ(data->advertisingSettings.Rewards.at(AdvertisingCallPlace::Bank),
              std::make_pair(data->advertisingSettings.SoftBankAdsReward,
                             data->advertisingSettings.HardBankAdsReward));
    EXPECT_EQ(data->dailyRewards.size(), 7u);

    // An object built in code keeps the defaults of the class. They differ from the asset in the
    // starting soft value (1000 against 300) and the rating reward (4000 against 40), which shows
    // that the numbers above were really loaded.
    mv_GameData fresh;
    EXPECT_EQ(fresh.StartSoftValue, 1000);
    EXPECT_EQ(fresh.StartHardValue, 0);
    EXPECT_EQ(fresh.SoftPriceForCustomize, 250);
    EXPECT_EQ(fresh.HardForRateUs, 4000);
}

}  // namespace
