/*
 * Checks which language a start picks, how texts are looked up and switched, and how labels and
 * the language picker follow a switch. The tests name a language by its position in the list that
 * SetUp writes to the scratch folder. The current position is held by the mv_Localization instance
 * and also stored in PlayerPrefs under LANGUAGEKEY, so a test of the start has to control both.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageSettings.h"
#include "framework/localization/TextCase.h"
#include "framework/localization/mv_Localization.h"
#include "framework/localization/mv_LocalizationUI.h"
#include "framework/utilities/Device.h"

namespace {

using namespace framework_test;

class LocalizationTest : public Fixture {
protected:
    // The base SetUp has to run first: it empties the scratch folder and makes it the resource
    // root, so files written before it would be lost.
    void SetUp() override {
        Fixture::SetUp();
        // Order matters here, as the tests use positions: English is 0, German 1 and Russian 2.
        Write("Localization.json", R"({"type": "mv_Localization",
            "DefaultLanguage": {"LanguageName": "English", "Text": "Texts/En"},
            "Languages": [{"LanguageName": "English", "Text": "Texts/En"},
                          {"LanguageName": "German", "Text": "Texts/De"},
                          {"LanguageName": "Russian", "Text": "Texts/Ru"}]})");
        // The mixed-up capitals of "title" make a change of case visible in the label test.
        Write("Texts/En.json", R"({"type": "mv_LanguageTexts", "Data": [
            {"StringID": "first", "Text": "First"}, {"StringID": "car", "Text": "car"},
            {"StringID": "title", "Text": "hELLO wORLD"}]})");
        // "title" is left out on purpose for the missing-text checks. The file also calls itself
        // "Deutsch" while the list says "German", which lets the picker test tell the two names
        // apart.
        Write("Texts/De.json", R"({"type": "mv_LanguageTexts", "LanguageName": "Deutsch", "Data": [
            {"StringID": "first", "Text": "Erste"}, {"StringID": "car", "Text": "Auto"}]})");
        Write("Texts/Ru.json", R"({"type": "mv_LanguageTexts", "PlurarLetter": "", "Data": [
            {"StringID": "first", "Text": "Первый"}, {"StringID": "car", "Text": "машина"},
            {"StringID": "title", "Text": "пРИВЕТ мИР"}]})");
    }
};

TEST_F(LocalizationTest, StartLanguageComesFromTheStoreOrTheDevice) {
    struct Case {
        const char* device;
        std::optional<int> stored;  // the key's value before the start
        int expected;
        bool keyAfter;
    };
    const Case cases[] = {
        {"Ukrainian", std::nullopt, 2, true},  // read as Russian
        {"Byelorussian", std::nullopt, 2, true},
        {"German", std::nullopt, 1, true},
        {"Klingon", std::nullopt, 0, true},  // nothing matches: the first, stored by applying it
        {"German", 2, 2, true},              // a stored choice wins
        {"German", 9, 0, true},              // out of range: the first, never a crash
    };
    for (const Case& c : cases) {
        // Every case opens the same prefs.db, so the reset alone is not enough: DeleteAll removes
        // the position that the case before it stored. The device language is set after the reset,
        // just before the start that reads it.
        engine::ResetStatics();
        OpenPrefs();
        engine::PlayerPrefs::DeleteAll();
        Device::SetSystemLanguage(c.device);
        // Without a stored value the key stays absent rather than 0, because 0 is a real choice,
        // the first language.
        if (c.stored) engine::PlayerPrefs::SetInt(mv_Localization::LANGUAGEKEY, *c.stored);
        mv_Localization::SetStartLanguage();
        EXPECT_EQ(mv_Localization::Instance()->CurrentLanguageID(), c.expected) << c.device;
        // The default of -1 is no valid position, so a key that was never written cannot pass for
        // the first language.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(mv_Localization::LANGUAGEKEY, -1), c.expected);
    }
}

TEST_F(LocalizationTest, UnreadableStoredLanguageFallsBackToTheFirst) {
    // The key exists but holds text where a position is expected, which is a different case from
    // an absent key or a number out of range.
    engine::PlayerPrefs::SetString(mv_Localization::LANGUAGEKEY, "ru");
    mv_Localization::SetStartLanguage();
    EXPECT_EQ(mv_Localization::Instance()->CurrentLanguageID(), 0);
    EXPECT_EQ(mv_Localization::GetLocalizedText("first"), "First");
}

TEST_F(LocalizationTest, LookupsSwitchingAndMissingTexts) {
    mv_Localization& texts = *mv_Localization::Instance();
    std::vector<std::string> heard;
    // The listener looks a text up through the static call while the event is being raised. It
    // hears "Первый" only if the new language is in place before listeners are told; the 3 is the
    // number of Russian texts.
    texts.OnLanguageChange.Subscribe([&](const mv_Localization::TextMap& map) {
        heard.push_back(mv_Localization::GetLocalizedText("first") + "/" +
                        std::to_string(map.size()));
    });
    texts.SetLanguage(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Первый/3"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(mv_Localization::LANGUAGEKEY), 2);
    // Valid positions run from 0 to 2, so these two values lie just outside either end.
    texts.SetLanguage(-1);
    texts.SetLanguage(3);
    EXPECT_EQ(heard.size(), 1u) << "out-of-range positions change nothing and raise nothing";
    EXPECT_EQ(texts.CurrentLanguageID(), 2);

    texts.SetLanguage(1);
    EXPECT_EQ(texts.GetText("title"), "title") << "a missing text shows its key";
    std::string text;
    EXPECT_FALSE(texts.TryGetText("title", text));
    // The number 1 leads to "car", which stands at index 1 of the id list, and so to "Auto". The
    // number 0 yields the message instead of a text.
    EXPECT_EQ(texts.GetText(1), "Auto");
    EXPECT_EQ(texts.GetText(0), "No located ID: 0");
    // The German file gives no PlurarLetter, and the plural still ends in "s".
    EXPECT_EQ(texts.GetTextPlural("car"), "Autos");
    // "title" is listed although German, the current language, has no text for it.
    EXPECT_EQ(texts.GetIdsList(), (std::vector<std::string>{"first", "car", "title"}));

    std::string marked = "Drive a " + mv_Localization::AsCommand("car") + " now, " +
                         mv_Localization::AsCommand("car") + " " +
                         mv_Localization::AsCommand("first");
    // The string is changed in place. One call replaces both marks of "car", the first id it
    // meets, and leaves the mark of the other id standing.
    EXPECT_TRUE(texts.ParseCommad(marked));
    EXPECT_EQ(marked, "Drive a Auto now, Auto <localized>first</localized>");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageWithTheirCase) {
    mv_Localization::Instance()->SetLanguage(0);
    engine::Object* label = world->CreateObject("Label");
    auto* text = label->AddComponent<engine::ui::Text>();
    // The label sleeps while the component is added and filled in, so StringID and StringCase are
    // set before activation puts the text in.
    label->SetActive(false);
    auto* localize = label->AddComponent<mv_LocalizationUI>();
    localize->StringID = "title";
    localize->StringCase = mv_LocalizationUI::FirstUpper;
    label->SetActive(true);
    // FirstUpper also lowers what follows the first letter: "hELLO wORLD" becomes "Hello world".
    EXPECT_EQ(text->text, "Hello world");
    mv_Localization::Instance()->SetLanguage(2);
    EXPECT_EQ(text->text, "Привет мир");
    localize->StringCase = mv_LocalizationUI::Upper;
    // After a change of case the test asks for the text to be built again; a language switch does
    // that by itself.
    localize->Localize();
    EXPECT_EQ(text->text, "ПРИВЕТ МИР");
    // These letters take more than one byte in UTF-8, and Ё lies apart from the main run of
    // Cyrillic capitals, so a plain ASCII or fixed-offset conversion would miss them.
    EXPECT_EQ(TextCase::ToLower("ЁЛКА Ärger"), "ёлка ärger");
}

TEST_F(LocalizationTest, PickerHasAFlagPerLanguageNamedAsTheDeviceNamesIt) {
    engine::ui::RegisterUiTypes();
    // Russian is made current before Init, so the picker has to open with the flag at position 2
    // held.
    mv_Localization::Instance()->SetLanguage(2);
    engine::Object* picker = world->CreateObject("Picker");
    engine::Object* grid = world->CreateObject("Grid", picker);
    engine::Object* flagObject = world->CreateObject("Flag", picker);
    flagObject->AddComponent<engine::ui::Button>();
    auto* flagTemplate = flagObject->AddComponent<UI::Options::Flag>();
    flagTemplate->_languageText = flagObject->AddComponent<engine::ui::Text>();
    auto* settings = picker->AddComponent<UI::Options::LanguageSettings>();
    settings->_flagTemplate = flagTemplate;
    settings->_grid = grid;
    settings->Init();

    EXPECT_FALSE(flagObject->ActiveSelf()) << "the template hides";
    const auto& flags = settings->Flags();
    ASSERT_EQ(flags.size(), 3u);
    const char* names[] = {"English", "German", "Russian"};
    for (size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(flags[i]->LanguageId(), int(i));
        EXPECT_EQ(flags[i]->GetObject().GetComponent<engine::ui::Text>()->text, names[i]);
        EXPECT_EQ(flags[i]->Button()->interactable, i != 2) << "only the current one is held";
    }
    // Raising onClick stands in for a press. The held flag must move from Russian to German
    // without another Init.
    flags[1]->Button()->onClick.Raise();
    EXPECT_EQ(mv_Localization::Instance()->CurrentLanguageID(), 1);
    EXPECT_TRUE(flags[2]->Button()->interactable);
    EXPECT_FALSE(flags[1]->Button()->interactable);
}

}  // namespace
