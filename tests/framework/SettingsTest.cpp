/*
 * Checks the path of a setting from a write through SettingsController to the preferences store
 * and on to what it controls: frame rate, resolution, units, and quality effects on objects,
 * cameras and materials. Tests prepare the device and the stored values first, because the first
 * use of any setting loads and applies them all. Results are read back from the store, Device or
 * the affected objects rather than from the setting alone. The last test covers a restart by
 * writing in a child process that gets killed and reading in this one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "Fixture.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/render/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "framework/settings/quality/MaterialReplacer.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "framework/settings/quality/SetupCameraQuality.h"
#include "framework/settings/quality/SetupGameObjectQualityEffects.h"
#include "framework/utilities/Device.h"
#include "services/stats/PlayerStat.h"
#include "vehicle/settings/B.h"

namespace {

using namespace framework_test;
using Quality = OptionSettings::Quality::QualityEffectsController;

// The environment variable that hands the child process the path of the preferences file. Without
// it DISABLED_KilledChild fails at its first assertion.
constexpr const char* kChildProfile = "SKARVEL_SETTINGS_CHILD_PROFILE";
// The names under which the nine settings are stored. They can differ from the accessor:
// SettingQuality is kept as EffectsQuality.
const char* kKeys[] = {"Sensitivity",  "ButtonSize",     "Units",
                       "SoundsVolume", "MusicVolume",    "ScreenResolution",
                       "LockFPS",      "EffectsQuality", "LeftHandControl"};

class SettingsTest : public Fixture {
protected:
    // Platform and screen size are fixed before a test touches a setting, since start values and
    // the applied resolution depend on them.
    void SetUp() override {
        Fixture::SetUp();
        Device::SetPlatform(DevicePlatform::Android);
        engine::ui::Screen::Set(2400, 1080);
    }
};

TEST_F(SettingsTest, FirstUseWritesEveryKeyAppliesAndCountsALaunch) {
    // Must come before the first use of a setting, which picks the starting quality from the
    // memory.
    Device::SetSystemMemoryMegabytes(2900);
    // Asking for one setting is enough to create all nine, which the loop over the keys proves.
    SettingsController::Sensitivity();
    for (const char* key : kKeys)
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume"), 0.8f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ScreenResolution"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EffectsQuality"), 1) << "2,900 MB";
    EXPECT_EQ(services::PlayerStat::CountAppLogin(), 1);
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    // Resolution step 2, the start value, keeps the full width of 2400.
    EXPECT_EQ(Device::ResolutionWidth(), 2400);
    EXPECT_EQ(static_cast<int>(Quality::CurrentQualityLevel()), 1);
}

TEST_F(SettingsTest, QualityStartsByDeviceMemory) {
    // Pairs of megabytes and expected level. 3800 and 2900 share level 1, so the step to level 2
    // lies above 3800, and the step down to 0 lies between 2900 and 1900.
    const std::pair<int, int> cases[] = {{8000, 3}, {6000, 2}, {3800, 1}, {2900, 1}, {1900, 0}};
    for (auto [megabytes, level] : cases) {
        Device::SetSystemMemoryMegabytes(megabytes);
        EXPECT_EQ(OptionSettings::SettingQuality().StartValue(), level) << megabytes;
    }
    // The memory is still the 1900 MB of the last case, which gave 0 on Android. Getting 3 shows
    // that the desktop platform outweighs it.
    Device::SetPlatform(DevicePlatform::Desktop);
    EXPECT_EQ(OptionSettings::SettingQuality().StartValue(), 3);
}

TEST_F(SettingsTest, WritesClampStoreApplyAndRaiseOnlyOnChange) {
    auto& sensitivity = SettingsController::Sensitivity();
    int switches = 0;
    sensitivity.onSwitch.Subscribe([&](float) { ++switches; });
    // Sensitivity is held within 0.2 and 1. From its start of 0.5 it goes to 0.2, then 5 is cut to
    // 1, and the final 1 changes nothing, so onSwitch is raised twice.
    sensitivity.SetValue(0.1f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity"), 0.2f);
    sensitivity.SetValue(5);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity"), 1.0f);
    sensitivity.SetValue(1);
    EXPECT_EQ(switches, 2);

    // Step 0 scales both sides by 0.4: 2400 becomes 960 and 1080 becomes 432, which keeps the
    // aspect ratio.
    SettingsController::ScreenResolution().SetValue(0);
    EXPECT_EQ(Device::ResolutionWidth(), 960);
    EXPECT_EQ(Device::ResolutionHeight(), 432);
    SettingsController::LockFPS().SetValue(true);
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    SettingsController::LockFPS().SetValue(false);
    EXPECT_EQ(Device::TargetFrameRate(), 60);

    SettingsController::Units().SetValue(1);
    // Changes the vehicle settings behind the setting's back. The setting already holds 1, so only
    // a write that applies without a change can bring Mile back.
    Tovr::B::GameSettings().EnumMeasurementSystem = Tovr::MeasurementSystem::KM;
    SettingsController::Units().SetValue(1);
    EXPECT_EQ(Tovr::B::GameSettings().EnumMeasurementSystem, Tovr::MeasurementSystem::Mile)
        << "set on every write, changed or not";

    int changes = 0;
    // Counts just the calls that carry level 2.
    Quality::onChange().Subscribe([&](int level) { changes += level == 2; });
    SettingsController::SettingQuality().SetValue(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Device::QualityLevel(), 2);
}

TEST_F(SettingsTest, DamagedOrForeignStoredValuesFallBackToTheirStart) {
    // These values go in before any setting is used, as they are read when the settings are
    // created. They are wrong in type, like text for a number or a float for the whole-number
    // Units, or out of range, like 9 for a resolution step.
    engine::PlayerPrefs::SetString("Sensitivity", "fast");
    engine::PlayerPrefs::SetFloat("MusicVolume", 7.5f);
    engine::PlayerPrefs::SetInt("ScreenResolution", 9);
    engine::PlayerPrefs::SetInt("LockFPS", 3);
    engine::PlayerPrefs::SetInt("EffectsQuality", -4);
    engine::PlayerPrefs::SetFloat("Units", 1.0f);
    EXPECT_FLOAT_EQ(SettingsController::Sensitivity().Value(), 0.5f);
    EXPECT_FLOAT_EQ(SettingsController::MusicVolume().Value(), 0.8f);
    EXPECT_EQ(SettingsController::ScreenResolution().Value(), 2);
    EXPECT_FALSE(SettingsController::LockFPS().Value());
    EXPECT_EQ(SettingsController::Units().Value(), 0);
    // The start value also replaces the bad one in the store, so a later launch reads a good
    // value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ScreenResolution"), 2) << "repaired in the store";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume"), 0.8f);
}

TEST_F(SettingsTest, QualityComponentsFollowTheLevel) {
    using OptionSettings::Quality::SetupGameObjectQualityEffects;
    // 4300 MB starts at level 2. The assertion guards this because the steps below count on moving
    // down from 2 and back.
    Device::SetSystemMemoryMegabytes(4300);
    ASSERT_EQ(SettingsController::SettingQuality().Value(), 2);
    engine::Object* effect = world->CreateObject("Sparks");
    auto* sparks = effect->AddComponent<SetupGameObjectQualityEffects>();
    // The lowest level at which the object stays on. Medium is 1, so level 0 switches the sparks
    // off.
    sparks->workQuality = Quality::QualityLevel::Medium;
    engine::Object* lamp = world->CreateObject("Lamp");
    auto* shadows = lamp->AddComponent<SetupGameObjectQualityEffects>();
    shadows->type = SetupGameObjectQualityEffects::Type::LightShadows;
    // The highest level at which the lamp stays on, which is why level 3 switches it off at the
    // end.
    shadows->workQualityTo = Quality::QualityLevel::High;
    engine::Object* eye = world->CreateObject("Camera");
    eye->AddComponent<engine::Camera>();
    auto* culling = eye->AddComponent<OptionSettings::Quality::SetupCameraQuality>();
    // Layer 8 gets its own culling distance of 50, while a layer without an entry, such as 3, gets
    // the general 300.
    culling->specialDistances.push_back({8, 50});

    // The components were added before this write, so the change of level has to reach them while
    // they are live.
    SettingsController::SettingQuality().SetValue(0);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(shadows->appliedShadowResolution,
              SetupGameObjectQualityEffects::ShadowResolution::Low);
    EXPECT_FLOAT_EQ(eye->GetComponent<engine::Camera>()->LayerCullDistances[8], 50);
    EXPECT_FLOAT_EQ(eye->GetComponent<engine::Camera>()->LayerCullDistances[3], 300);
    SettingsController::SettingQuality().SetValue(2);
    EXPECT_FALSE(effect->ActiveSelf()) << "an object once off stays off in this scene";
    EXPECT_EQ(shadows->appliedShadowResolution,
              SetupGameObjectQualityEffects::ShadowResolution::Medium);
    SettingsController::SettingQuality().SetValue(3);
    EXPECT_FALSE(lamp->ActiveSelf());
}

// Content can make a light's shadow follow the level: the effect's kind is
// read from content although a component's own "type" names its class.
TEST_F(SettingsTest, ContentSetsTheQualityEffectsKind) {
    using OptionSettings::Quality::SetupGameObjectQualityEffects;
    // Here effectType 1 stands for LightShadows and workQuality 1 for Medium, as the checks below
    // confirm.
    const engine::Json lamp = {{"name", "Lamp"},
                               {"components",
                                {{{"type", "OptionSettings.Quality.SetupGameObjectQualityEffects"},
                                  {"effectType", 1},
                                  {"workQuality", 1}}}}};
    const auto made = engine::Resources::Build(*world, {lamp}, nullptr, "test");
    // Stops the test before made[0] is read from an empty result.
    ASSERT_EQ(made.size(), 1u);
    auto* effect = made[0]->GetComponent<SetupGameObjectQualityEffects>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->type, SetupGameObjectQualityEffects::Type::LightShadows);
    EXPECT_EQ(effect->workQuality, Quality::QualityLevel::Medium);
}

// Every object drawn with a set's original material shows that set's version
// for the level; the other sets' levels follow along.
TEST_F(SettingsTest, MaterialReplacerSwapsTheSharedMaterialsByLevel) {
    using namespace OptionSettings::Quality;
    auto setup = std::make_shared<SetupMaterialReplace>();
    GlobalMaterialSet set;
    set.Original.colour = {0.5f, 0.5f, 0.5f, 1};
    // Gives the levels a gloss of 0.1, 0.2, 0.3 and 0.4, so the gloss read back tells which
    // level's material was applied.
    for (int level = 0; level < 4; ++level)
        set.Materials[size_t(level)].gloss = 0.1f * float(level + 1);
    // The setup holds a copy of the set. Shared must therefore lead equal originals to one
    // material, or the local copy would not see the replacer's changes.
    setup->MaterialSets.push_back(set);
    engine::Object* stage = world->CreateObject("Stage");
    stage->AddComponent<MaterialReplacer>()->_setups.push_back(setup);
    // Taken before the level changes, so the later checks show that this very material was altered
    // and not exchanged for another.
    const engine::MaterialPtr shared = set.Original.Shared();
    SettingsController::SettingQuality().SetValue(2);
    EXPECT_FLOAT_EQ(shared->gloss, 0.3f);
    SettingsController::SettingQuality().SetValue(0);
    EXPECT_FLOAT_EQ(shared->gloss, 0.1f);
    EXPECT_EQ(set.Original.Shared(), shared) << "changed in place, for every user";
}

// The first half of the restart test: run in a child process that sets the
// language and all nine settings, then is killed without any chance to save.
TEST_F(SettingsTest, DISABLED_KilledChild) {
    const char* profile = std::getenv(kChildProfile);
    ASSERT_NE(profile, nullptr);
    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR});
    // Replaces the fixture's store with the file that the parent will open afterwards.
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(profile));
    mv_Localization::SetStartLanguage();
    mv_Localization::Instance()->SetLanguage(1);
    // The values differ from the starts seen in the other tests, such as 0.5 for Sensitivity, 0.8
    // for MusicVolume and 2 for ScreenResolution, so falling back to a start cannot pass for a
    // stored value.
    SettingsController::Sensitivity().SetValue(0.9f);
    SettingsController::ButtonSize().SetValue(0.3f);
    SettingsController::Units().SetValue(1);
    SettingsController::SoundsVolume().SetValue(0.4f);
    SettingsController::MusicVolume().SetValue(0.25f);
    SettingsController::ScreenResolution().SetValue(0);
    SettingsController::LockFPS().SetValue(true);
    SettingsController::SettingQuality().SetValue(1);
    SettingsController::LeftHandControl().SetValue(true);
    // SIGKILL cannot be caught, so no destructor or TearDown runs. What the parent finds must have
    // been written by the calls above.
    std::raise(SIGKILL);
}

TEST_F(SettingsTest, LanguageAndAllNineSettingsSurviveAKillAndRestart) {
    const auto profile = dir / "profile" / "killed.db";
    // The child replaces itself with this same program, limited to the one disabled test, and so
    // begins with fresh statics instead of a copy of the parent's.
    const pid_t child = fork();
    if (child == 0) {
        setenv(kChildProfile, profile.c_str(), 1);
        execl("/proc/self/exe", "framework_tests", "--gtest_also_run_disabled_tests",
              "--gtest_filter=SettingsTest.DISABLED_KilledChild", nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and buffers copied from the
        // parent, and the code 127 then fails the signal check below.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A failed assertion in the child makes it exit normally, so death by SIGKILL shows that it
    // got through all its writes.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    // Stands in for a new launch: statics are cleared, and the platform, content roots and store
    // are set up again before a setting is read.
    engine::ResetStatics();
    Device::SetPlatform(DevicePlatform::Android);
    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR});
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(profile));
    mv_Localization::SetStartLanguage();
    EXPECT_EQ(mv_Localization::Instance()->CurrentLanguageID(), 1);
    EXPECT_FLOAT_EQ(SettingsController::Sensitivity().Value(), 0.9f);
    EXPECT_FLOAT_EQ(SettingsController::ButtonSize().Value(), 0.3f);
    EXPECT_EQ(SettingsController::Units().Value(), 1);
    EXPECT_FLOAT_EQ(SettingsController::SoundsVolume().Value(), 0.4f);
    EXPECT_FLOAT_EQ(SettingsController::MusicVolume().Value(), 0.25f);
    EXPECT_EQ(SettingsController::ScreenResolution().Value(), 0);
    EXPECT_TRUE(SettingsController::LockFPS().Value());
    EXPECT_EQ(SettingsController::SettingQuality().Value(), 1);
    EXPECT_TRUE(SettingsController::LeftHandControl().Value());
    // Nothing in this process has written LockFPS, so the 30 comes from loading the stored value.
    EXPECT_EQ(Device::TargetFrameRate(), 30) << "applied again at start";
}

}  // namespace
