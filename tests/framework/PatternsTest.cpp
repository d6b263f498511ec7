/*
 * Pins down the singleton bases, the reactive value, the CSV parser and the sheet helper. The
 * small types at the top each plug into one singleton base: a scene object that registers itself,
 * a component made when first asked for, one built from a template, and a data asset. Instances
 * are held in static state, so the tests depend on the fixture's reset between them; OnDemand, for
 * one, stays empty after its instance is destroyed, yet a later test uses it again.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Http.h"
#include "framework/patterns/CsvParser.h"
#include "framework/patterns/GoogleSheetsHelper.h"
#include "framework/patterns/ReactiveParameter.h"
#include "framework/patterns/Singleton.h"
#include "framework/patterns/SingletonAsset.h"
#include "framework/patterns/SingletonComponent.h"
#include "framework/routines/CoroutineContainer.h"
#include "framework/utilities/WebClient.h"

namespace {

using namespace framework_test;
using Tarnwick::DesignPatterns::CsvParser;

class SceneThing : public Tovr::Singleton<SceneThing> {
public:
    // Counts runs of the hook, to show that the instance is awakened once and not on each lookup.
    int awakened = 0;
    void AwakeSingleton() override { ++awakened; }
};

class OnDemand : public Tarnwick::DesignPatterns::Singletons::SingletonComponent<OnDemand> {
protected:
    // Makes the instance belong to its scene; FromTemplate answers true, and its test checks that
    // the object is then marked persistent.
    bool Persistent() const override { return false; }
};

class FromTemplate : public Tarnwick::DesignPatterns::Singletons::SingletonComponent<FromTemplate> {
public:
    // Names the template resource the instance is built from, where OnDemand has none and gets a
    // new object.
    static Tarnwick::DesignPatterns::Attributes::ResourceAttribute Resource() {
        return {"Singletons/Missing"};
    }

protected:
    bool Persistent() const override { return true; }
};

class Profile : public Tarnwick::DesignPatterns::Singletons::SingletonAsset<Profile> {
public:
    // Points at an asset that the scratch folder does not hold, so loading fails and the creation
    // path is taken.
    static Tarnwick::DesignPatterns::Attributes::AssetAttribute Asset() {
        return {"", "NoSuchProfile", ".json"};
    }
    // A value other than zero shows that the created asset keeps its member initialisers.
    int level = 7;
};

using PatternsTest = Fixture;

TEST_F(PatternsTest, SceneSingletonKeepsTheFirstAndStripsLaterOnes) {
    engine::Object* a = world->CreateObject("A");
    auto* first = a->AddComponent<SceneThing>();
    engine::Object* b = world->CreateObject("B");
    b->AddComponent<SceneThing>();
    // The duplicate is looked for after a full frame, which gives the world its EndFrame in
    // between.
    Frame();
    EXPECT_EQ(SceneThing::Instance(), first);
    EXPECT_EQ(first->awakened, 1);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(b->GetComponent<SceneThing>(), nullptr) << "the later one loses its component";

    world->Destroy(a);
    Frame();
    EXPECT_EQ(SceneThing::Instance(), nullptr) << "a destroyed instance reads as empty";
    // No frame runs between adding the component and the check, so registration has to happen
    // while it is added.
    auto* next = world->CreateObject("C")->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::Instance(), next) << "a later instance registers itself";
}

TEST_F(PatternsTest, KeptSceneSingletonSurvivesALoadAndTheNewSceneLosesItsCopy) {
    // The scene files name the component by this string, so it must be registered before a scene
    // that uses it is loaded.
    engine::TypeRegistry::RegisterComponent<SceneThing>("Test.SceneThing");
    Write("scenes/First.json", R"({"objects": [{"name": "Kept", "components":
        [{"type": "Test.SceneThing", "keepAcrossScenes": true}]}]})");
    Write("scenes/Next.json",
          R"({"objects": [{"name": "Copy", "components": [{"type": "Test.SceneThing"}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    // Frame ends with SceneManager::Process, so what a load brought in is read only after a frame
    // has run.
    Frame();
    SceneThing* kept = SceneThing::Instance();
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    Frame();
    EXPECT_EQ(SceneThing::Instance(), kept);
    // The object from the new scene stays; it is only stripped of its component.
    engine::Object* copy = world->FindByName("Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<SceneThing>(), nullptr);
}

TEST_F(PatternsTest, ComponentSingletonIsMadeOnDemandAndNeverAgainOnceDestroyed) {
    OnDemand* made = OnDemand::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().name, "OnDemand");
    EXPECT_EQ(OnDemand::Instance(), made);
    world->Destroy(&made->GetObject());
    Frame();
    // Counted after the frame that completes the destruction, so a difference later on could only
    // come from Instance making something.
    const size_t objects = world->Objects().size();
    EXPECT_EQ(OnDemand::Instance(), nullptr);
    EXPECT_EQ(world->Objects().size(), objects) << "nothing is made after destruction";
}

TEST_F(PatternsTest, ComponentSingletonsFoundTogetherKeepTheFirst) {
    // Both exist before Instance is first called, so the lookup has to find them in the world and
    // choose.
    world->CreateObject("One")->AddComponent<OnDemand>();
    world->CreateObject("Two")->AddComponent<OnDemand>();
    engine::LogCapture log;
    OnDemand* instance = OnDemand::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetObject().name, "One");
    EXPECT_TRUE(log.Contains("There is more than one instance of Singleton of type 'OnDemand'"));
    Frame();
    // The surplus instance goes with its whole object, unlike SceneThing, where the object stays.
    EXPECT_EQ(world->FindByName("Two"), nullptr);
}

TEST_F(PatternsTest, MissingTemplateIsReportedAndTriedAgain) {
    engine::LogCapture log;
    EXPECT_EQ(FromTemplate::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("Could not find Prefab 'Singletons/Missing' on Resources for "
                     "Singleton of type 'FromTemplate'."));
    Write("Singletons/Missing.json", R"({"object": {"name": "X"}})");
    // The template was already asked for and not found, so the cache is cleared before the second
    // try to have the new file looked up afresh.
    engine::Resources::ClearCache();
    FromTemplate* made = FromTemplate::Instance();
    ASSERT_NE(made, nullptr);
    // The object is named after the resource path, not after the "X" in the template. The template
    // lists no component either, yet the instance has one.
    EXPECT_EQ(made->GetObject().name, "Singletons/Missing");
    EXPECT_TRUE(made->GetObject().Persistent());
}

TEST_F(PatternsTest, MissingDataAssetGivesDefaults) {
    engine::LogCapture log;
    auto profile = Profile::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->level, 7);
    // Two messages are expected, as the asset is first looked for and then created.
    EXPECT_TRUE(log.Contains("[Profile::LoadAsset] NoSuchProfile load fail"));
    EXPECT_TRUE(log.Contains("[Profile::CreateAsset] NoSuchProfile creation success"));
    EXPECT_EQ(Profile::Instance(), profile) << "kept while it lives";
}

TEST_F(PatternsTest, ReactiveValueRaisesOnlyOnChange) {
    Tarnwick::DesignPatterns::ReactiveParameter<int> value(3);
    std::vector<int> seen;
    value.Changed.Subscribe([&](int v) { seen.push_back(v); });
    // Starting from 3, setting 3 is silent, the first 5 raises and the second 5 is silent again,
    // which leaves a single entry.
    value.SetValue(3);
    value.SetValue(5);
    value.SetValue(5);
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(value.DefaultValue, 3);
}

TEST_F(PatternsTest, CsvQuotedFieldsCommasLineBreaksAndEmptyQuotes) {
    struct Case {
        const char* text;
        std::vector<CsvParser::Row> rows;
    };
    // Beyond the quoting rules, the cases fix some finer points: a CRLF inside quotes becomes a
    // single line feed, unquoted fields are trimmed, a final line break adds a row that has only
    // the first column, empty, and with a repeated header the first value wins, so "1,2" under
    // "a,a" keeps 1.
    const Case cases[] = {
        {"key,text\nhello,\"one, two\"", {{{"key", "hello"}, {"text", "one, two"}}}},
        {"key,text\r\nhi,\"line1\r\nline2\"", {{{"key", "hi"}, {"text", "line1\nline2"}}}},
        {"a,b\n\"\",x", {{{"a", ""}, {"b", "x"}}}},
        {"a,b\n\"say \"\"hi\"\"\",\"\"\"\"", {{{"a", "say \"hi\""}, {"b", "\""}}}},
        {"a,b\n  1 , 2 \n", {{{"a", "1"}, {"b", "2"}}, {{"a", ""}}}},
        {"a,a\n1,2", {{{"a", "1"}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvParser::Parse(c.text), c.rows) << c.text;
}

// A sheet with no table or no sheet id is refused before anything is sent;
// opening one goes to the browser with both ids in the address.
TEST_F(PatternsTest, SheetHelperChecksItsIdsBeforeSendingOrOpening) {
    using Tarnwick::DesignPatterns::GoogleSheetsHelper;
    std::vector<std::string> calls, opened;
    // Replaces the opener, so the address is recorded here instead of reaching a browser.
    WebClient::SetOpener([&opened](std::string_view url) { opened.emplace_back(url); });
    // The label is copied into each callback, as the parameter is gone by the time the callback
    // runs; the list is shared by reference.
    auto note = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    auto noteText = [&calls](std::string what) {
        return [&calls, what](const std::string&) { calls.push_back(what); };
    };
    CoroutineContainer::Start(GoogleSheetsHelper::DownloadSheet(
        "", "7", noteText("success"), noteText("error"), note("table"), note("sheet")));
    CoroutineContainer::Start(GoogleSheetsHelper::DownloadSheet(
        "abc", "", noteText("success"), noteText("error"), note("table"), note("sheet")));
    GoogleSheetsHelper::OpenSheet("", "", note("table"), note("sheet"));
    GoogleSheetsHelper::OpenSheet("abc", "7", note("table"), note("sheet"));

    // One entry for each refused call. With both ids empty only "table" is reported, so the table
    // id is checked first, and the last call reports nothing because it opens the sheet. Neither
    // "success" nor "error" is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"table", "sheet", "table"}));
    EXPECT_EQ(WebClient::Shared().Pending(), 0u);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(GoogleSheetsHelper::Host) +
                                               "spreadsheets/d/abc/edit#gid=7"});
    EXPECT_EQ(GoogleSheetsHelper::ExportAddress("abc", "7"),
              std::string(GoogleSheetsHelper::Host) + "spreadsheets/d/abc/export?format=csv&gid=7");
}

}  // namespace
