/*
 * Checks checkpoint thresholds, payment and saved completion, the race clock's text, and the
 * layout of the City's challenge content. The first cases build checkpoints in the fixture's scene
 * and call their methods directly, with no car driven through them. The last two load the City's
 * content and inspect what it holds, so their expected counts must change together with that
 * content.
 */
#include "RaceFixture.h"
#include "driving/checkpoints/CurrencyCheckPoint.h"
#include "driving/checkpoints/JumpCheckPoint.h"
#include "driving/checkpoints/SpeedCheckPoint.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/platform/PlayerPrefs.h"
#include "garage/wallet/BankAccount.h"

namespace {

class CheckPointTest : public RaceFixture {};

TEST_F(CheckPointTest, ThresholdsInEitherUnit) {
    auto* speed = Add<CheckPoints::SpeedCheckPoint>("Speed");
    auto* jump = Add<CheckPoints::JumpCheckPoint>("Jump");
    struct Case {
        float speedKmh, jumpMetres;
        int units, speedShown, jumpShown;
    };
    // Units 1 shows mph and yards, 0 km/h and metres. The shown number is rounded, not cut: 21.88
    // gives 22 and 0.547 gives 1, while the exact half 120.5 goes to the even 120.
    const Case cases[] = {
        {100, 20, 1, 62, 22},  // 62.15 mph; 21.88 yd
        {120.5f, 20, 0, 120, 20},
        {80.45f, 0.5f, 1, 50, 1},  // 50.0 exactly; 0.547 yd
    };
    for (const Case& c : cases) {
        speed->_threshold = c.speedKmh;
        jump->_threshold = c.jumpMetres;
        speed->OnUnitsSwitch(c.units);
        jump->OnUnitsSwitch(c.units);
        EXPECT_EQ(speed->CurrentThreshold(), c.speedShown) << c.speedKmh;
        EXPECT_EQ(jump->CurrentThreshold(), c.jumpShown) << c.jumpMetres;
    }
}

TEST_F(CheckPointTest, SpeedTrapPaysOnceAndStaysDoneInLaterDrives) {
    // The map and mode are part of the key under which completion is saved, so they are set before
    // the trap exists.
    Race::RaceScene::SetMapAndMode("City", "Free");
    auto* trap = Add<CheckPoints::SpeedCheckPoint>("Trap");
    trap->_id = 7;
    trap->_threshold = 60;
    trap->_reward = 200;
    // Add only creates the component; the manager counts completed points from its own list, so
    // the trap has to be put there.
    manager->_checkPoints.push_back(trap);
    Run(0.1f);
    const int start = BankAccount::GetBalance(CurrencyType::Soft);
    trap->Judge(59.9f);
    EXPECT_TRUE(panels->SpeedFail()->IsShown());
    EXPECT_FALSE(trap->IsCompleted());
    // The threshold itself passes: 59.9 fails and 60.0 pays, at once and without a frame in
    // between.
    trap->Judge(60.0f);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), start + 200);
    EXPECT_EQ(trap->PrefsKey(), "CheckPoint_7_City_Free");
    EXPECT_NE(engine::PlayerPrefs::GetInt("CheckPoint_7_City_Free"), 0);
    EXPECT_FALSE(trap->GetObject().ActiveSelf());
    EXPECT_EQ(manager->CompletedPoints(), 1);

    // The next drive of the map and mode: it starts inactive; another mode has it open.
    auto* again = world.CreateObject("Again");
    // Inactive while the id is set, because waking is when the saved result is looked up; the
    // object then switches itself off again.
    again->SetActive(false);
    auto* copy = again->AddComponent<CheckPoints::SpeedCheckPoint>();
    copy->_id = 7;
    again->SetActive(true);
    EXPECT_TRUE(copy->IsCompleted());
    EXPECT_FALSE(again->ActiveSelf());
    Race::RaceScene::SetMapAndMode("City", "Traffic");
    auto* other = Add<CheckPoints::SpeedCheckPoint>("Other");
    other->_id = 7;
    EXPECT_FALSE(other->IsCompleted());
}

TEST_F(CheckPointTest, RaceTimesAsTheClockShowsThem) {
    EXPECT_EQ(RaceGUI::FirstTimeText(90000), "1:30:0");
    EXPECT_EQ(RaceGUI::FirstTimeText(75000), "1:15:0");
    // Minutes and seconds are padded to two digits, and so are the milliseconds: 61005 ms is 1
    // min, 1 s and 5 ms, shown as 01:01:05. FirstTimeText above pads neither its minutes nor its
    // milliseconds.
    EXPECT_EQ(RaceGUI::TimeText(74983), "01:14:983");
    EXPECT_EQ(RaceGUI::TimeText(61005), "01:01:05");
}

}  // namespace

namespace {

// The City's manager owns every challenge it holds, so a race hides them all
// and the career counts them all.
TEST_F(CheckPointTest, TheCityManagerOwnsEveryChallenge) {
    engine::Object* city = engine::Resources::Instantiate("Race/CityChallenges");
    ASSERT_TRUE(city);
    auto* owner = city->GetComponent<CheckPoints::CheckPointManager>();
    ASSERT_TRUE(owner);
    // Inactive children are included, and checkpoints with an empty kind are left out of the
    // count. This manager comes with the content and is not the fixture's own.
    const auto all = city->GetComponentsInChildren<CheckPoints::CheckPoint>(true);
    int challenges = 0;
    for (auto* checkPoint : all)
        challenges += !checkPoint->Kind().empty();
    EXPECT_EQ(challenges, 44);
    EXPECT_EQ(int(owner->_checkPoints.size()), challenges);
    owner->HideAll();
    for (auto& checkPoint : owner->_checkPoints)
        EXPECT_FALSE(checkPoint->GetObject().ActiveSelf()) << checkPoint->GetObject().name;
    owner->ShowAll();
    for (auto& checkPoint : owner->_checkPoints)
        EXPECT_TRUE(checkPoint->GetObject().ActiveSelf()) << checkPoint->GetObject().name;
}

// A kicker of our own stands on a jump's way in, whichever way the jump
// faces, and rises to the jump's line.
TEST_F(CheckPointTest, EveryKickerLeadsUpToItsJump) {
    engine::Object* city = engine::Resources::Instantiate("Race/CityChallenges");
    ASSERT_TRUE(city);
    int kickers = 0;
    for (auto* jump : city->GetComponentsInChildren<CheckPoints::JumpCheckPoint>(true)) {
        engine::Object* kicker = jump->GetObject().Find("Kicker");
        if (!kicker) continue;
        ++kickers;
        const engine::Transform& at = jump->GetObject().transform;
        // Measured along the jump's own axes, so its heading does not matter: for a jump facing +x
        // with a kicker 6 m to its -x side, the forward part is -6, which is below -4.
        const glm::vec3 d = kicker->transform.Position() - at.Position();
        const glm::vec3 forward = at.Forward(), right = at.Right();
        const std::string name = jump->GetObject().name;
        EXPECT_LT(glm::dot(d, forward), -4.0f) << name;          // before the line
        EXPECT_NEAR(glm::dot(d, right), 0.0f, 0.01f) << name;    // square on it
        EXPECT_GT(kicker->transform.Forward().y, 0.1f) << name;  // rising towards it
    }
    // Jumps without a kicker are skipped, so without this count the loop could pass having checked
    // nothing.
    EXPECT_EQ(kickers, 2);
}

}  // namespace
