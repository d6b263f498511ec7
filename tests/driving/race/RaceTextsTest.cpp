// Every text of the race HUD, the checkpoint panels and the race windows
// reads as words in both languages: no label shows a bare text key.

#include <regex>

#include "RaceFixture.h"
#include "driving/race/RaceController.h"
#include "driving/ui/DistanceProgress.h"
#include "driving/ui/windows/PauseWindow.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"
#include "framework/windows/WindowManager.h"

namespace {

using CheckPoints::GUI::WatchAdSettings;
using Race::RaceController;

// Walks one time race through its screens in each language and, at every stop, lets Check scan the
// labels then on screen. The tests choose the moments; the helpers only look at what is active, so
// a panel must be open when Check runs for its texts to count.
class RaceTextsTest : public RaceFixture {
protected:
    // The visible labels that read like a key ("ui.race.ready.header", "units_km").
    std::vector<std::string> RawKeys() const {
        // The anchors make the whole label one key: "units_km" and "ui.race.ready.header" match,
        // while "Get ready" fails on its space and "3.5" on its leading digit. One word followed
        // by several dots, such as "Ready...", would match too.
        static const std::regex kKey(R"(^([a-zA-Z]+\.[A-Za-z0-9_.]+|units_[a-z]+)$)");
        std::vector<std::string> raw;
        for (auto* text : world.FindObjectsOfType<engine::ui::Text>(false)) {
            if (!text->GetObject().ActiveInHierarchy()) continue;
            const std::string plain = text->PlainText();
            // The key pattern needs the entire label, but the localization's "No located ID" text
            // counts wherever it stands in the label.
            if (std::regex_search(plain, kKey) || plain.find("No located ID") != std::string::npos)
                raw.push_back(text->GetObject().name + ": " + plain);
        }
        return raw;
    }
    int VisibleTexts() const {
        int count = 0;
        // The condition adds 1 or 0, so blank labels and those under an inactive parent are not
        // counted.
        for (auto* text : world.FindObjectsOfType<engine::ui::Text>(false))
            count += text->GetObject().ActiveInHierarchy() && !text->PlainText().empty();
        return count;
    }
    // Requires at least one visible text, because an empty screen has no raw keys and would
    // otherwise pass. Failures here are not fatal, so one run reports every bad label of every
    // moment.
    void Check(const std::string& moment) {
        Run(0.05f);
        EXPECT_GT(VisibleTexts(), 0) << moment;
        for (const std::string& raw : RawKeys())
            ADD_FAILURE() << mv_Localization::Instance()->Languages[size_t(language)].LanguageName
                          << ", " << moment << ": " << raw;
    }
    // Index into Languages. It is a member because the first test uses it as its loop counter
    // while Check reads it to name the language in a failure.
    int language = 0;
};

TEST_F(RaceTextsTest, NoLabelShowsAKeyInEitherLanguage) {
    auto* race = MakeRace<CheckPoints::TimeRace>("Sprint", 12, 3);
    race->_raceData._time = 60;
    Run(0.1f);
    auto* localization = mv_Localization::Instance();
    ASSERT_TRUE(localization);
    ASSERT_EQ(localization->Languages.size(), 2u);
    // Both passes share one world, so the second language replays a race that the first has
    // already won.
    for (language = 0; language < 2; ++language) {
        localization->SetLanguage(language);
        panels->StartRace()->Show([] {},
                                  CheckPoints::RaceStartGUIInfo(
                                      mv_Localization::GetLocalizedText("botRace.header"), 600));
        Check("start panel");
        panels->StartRace()->Hide();
        race->OnYesClick();
        // The fade takes about two seconds and "ready" stays for one more, so this stop falls
        // inside "ready".
        Run(2.1f);
        Check("countdown ready");
        // The remaining part of "ready" and three digits of a second each fit into these four
        // seconds.
        Run(4);
        ASSERT_EQ(RaceController::instance()->CurrentPhase(), RaceController::Phase::Running);
        Check("running");
        PauseWindow::Show();
        Check("pause");
        world.FindObjectOfType<PauseWindow>(true)->Hide();
        // The clock was started before this wait, so a further 60 seconds uses up the limit of 60
        // set above.
        Run(60);
        ASSERT_TRUE(RestartQuestionWindow::IsShown());
        Check("lost");
        question->OnButtonYesClick();
        // Yes starts the race over with its fade and countdown, and points can be collected only
        // once it runs again.
        Run(7);
        Enter(*race, 0);
        Enter(*race, 1);
        Enter(*race, 2);
        Check("finish");
        // The finish window comes first and gives way to the double reward about a second after
        // the win.
        Run(1.1f);
        ASSERT_TRUE(panels->DoubleReward()->IsShown());
        Check("double reward");
        panels->DoubleReward()->OnNoClick();
        Check("reward");
        // From here the panels are opened directly, since a time race does not bring them up in
        // its own course.
        panels->SpeedFail()->Show(59);
        Check("speed fail");
        panels->JumpFail()->Show();
        panels->DistanceProgress()->Show();
        // The label is passed as a key, so this stop fails if the panel prints its argument
        // without looking it up.
        panels->DistanceProgress()->SetDistance(23, "ui.window.pause.jump", "#D0AD4C");
        panels->Progress()->Show(25, 0.2f, 0.25f);
        Check("jump and career");
        panels->DistanceProgress()->Hide();
        panels->WatchAd()->Show(WatchAdSettings(CurrencyType::Hard, 2, nullptr, nullptr, nullptr));
        Check("watch ad");
        panels->WatchAd()->Hide();
        ContinueRaceWindow::ShowWindow([] {}, [] {}, 300);
        Check("continue");
        WindowManager::Instance()->HideWindow(typeid(ContinueRaceWindow));
        Run(3);
    }
}

// The City's race starts name their races by key; each has both languages.
TEST_F(RaceTextsTest, TheCityRacesAreNamedInEitherLanguage) {
    const auto* challenges = engine::Resources::LoadJson("Race/CityChallenges");
    ASSERT_TRUE(challenges);
    std::vector<std::string> keys;
    for (const auto& child : (*challenges)["object"]["children"])
        for (const auto& component : child["components"])
            if (component.contains("infoDescription"))
                keys.push_back(component["infoDescription"].get<std::string>());
    // Pins the number of keys found: if the JSON layout changed and none were collected, the loops
    // below would check nothing and pass.
    EXPECT_EQ(keys.size(), 10u);
    auto* localization = mv_Localization::Instance();
    std::string text;
    // This local hides the fixture's member of the same name, which is fine here because Check is
    // not called.
    for (int language = 0; language < 2; ++language) {
        localization->SetLanguage(language);
        // A key that exists with a blank text fails as well as one that is missing.
        for (const std::string& key : keys)
            EXPECT_TRUE(localization->TryGetText(key, text) && !text.empty())
                << key << " " << language;
    }
}

}  // namespace
