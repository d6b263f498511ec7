/*
 * Runs the audio manager inside a game runtime, against sounds and scenes that the fixture writes
 * to a temporary content folder. SetUp writes the clips, the Audio prefab and the empty scenes,
 * then instantiates the prefab, and the tests reach the manager through its Instance. They drive
 * it with scene loads, race events, volume settings and one-shots, and check the clip name, the
 * source's playing state or the mixer groups.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Wav.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/settings/SettingsController.h"

namespace {

using namespace framework_test;
using Audio::AudioManager;

class AudioManagerTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        std::filesystem::create_directories(dir / "Sounds");
        // The clips are silent because only their names and lengths matter. A, B and C last 1, 2
        // and 3 seconds, so a full round of that theme takes 6.
        for (auto [name, seconds] : {std::pair{"A", 1.0},
                                     {"B", 2.0},
                                     {"C", 3.0},
                                     {"Menu", 4.0},
                                     {"Race", 4.0},
                                     {"Click", 0.1},
                                     {"Coins", 0.3}})
            engine::synth::WriteWav(dir / "Sounds" / (std::string(name) + ".wav"),
                                    engine::synth::Sound::Silence(seconds, 8000));
        // Each soundtrack is told apart by its _type, and type 1 is the only one with several
        // clips. keepAcrossScenes lets the manager outlive the scene loads in the tests, and the
        // two refs name the child objects that hold its sources.
        Write("Audio.json", R"({"object": {"name": "Audio", "components": [
            {"type": "Audio.AudioManager", "keepAcrossScenes": true,
             "_oneShotSource": {"ref": "OneShot"}, "_backgroundSource": {"ref": "Music"},
             "_soundtracks": [
                {"_clips": ["Sounds/Menu"], "_type": 0},
                {"_clips": ["Sounds/A", "Sounds/B", "Sounds/C"], "_type": 1},
                {"_clips": ["Sounds/Race"], "_type": 2},
                {"_clips": ["Sounds/Coins"], "_type": 3},
                {"_clips": ["Sounds/Click"], "_type": 4}]}],
            "children": [
                {"name": "OneShot", "components": [{"type": "SoundSource", "SpatialBlend": 0}]},
                {"name": "Music", "components": [{"type": "SoundSource", "Group": "Music",
                                                   "SpatialBlend": 0, "Loop": true}]}]}})");
        for (const char* scene : {"MainMenu", "City", "LevelLoader"})
            Write(std::string("scenes/") + scene + ".json", R"({"objects": []})");
        ASSERT_NE(engine::Resources::Instantiate("Audio"), nullptr);
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    // A frame is run after the load so that the scene change and the manager's answer to it are
    // done before the caller checks anything.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        runtime->RunFrame();
    }
    engine::AudioSystem& System() { return engine::AudioSceneSystem::Get()->Audio(); }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, MusicFollowsTheScenesAndRaces) {
    Load("MainMenu");
    EXPECT_EQ(audio->CurrentClip(), "Sounds/Menu");
    EXPECT_TRUE(audio->_backgroundSource->IsPlaying());
    Load("LevelLoader");
    EXPECT_EQ(audio->CurrentClip(), "");
    EXPECT_FALSE(audio->_backgroundSource->IsPlaying()) << "the loading scene is silent";
    Load("City");
    // The city theme may start on any of its three clips, so only the folder, the first 7
    // characters of the name, is certain.
    EXPECT_EQ(audio->CurrentClip().substr(0, 7), "Sounds/");
    EXPECT_EQ(AudioManager::Instance(), audio) << "kept across loads";
    audio->OnRacePrepare();
    EXPECT_EQ(audio->CurrentClip(), "Sounds/Race");
    audio->OnRaceComplete(false);
    EXPECT_NE(audio->CurrentClip(), "Sounds/Race");
}

TEST_F(AudioManagerTest, AThemeOfSeveralClipsPlaysInOrderFromARandomOne) {
    Load("City");
    std::vector<std::string> order{audio->CurrentClip()};
    // Five entries need four clip changes, which take at most 9 seconds when the theme starts on C
    // (3 + 1 + 2 + 3). The frame limit ends the loop if the music never moves on, and the size
    // check below then fails.
    for (int i = 0; i < 40 * 60 && order.size() < 5; ++i) {
        runtime->RunFrame();
        if (audio->CurrentClip() != order.back()) order.push_back(audio->CurrentClip());
    }
    const std::vector<std::string> cycle{"Sounds/A", "Sounds/B", "Sounds/C"};
    ASSERT_EQ(order.size(), 5u);
    // If B comes first, start is 1 and the expected order is B, C, A, B, C. An unknown first clip
    // gives start 3, which wraps to A and fails on the first comparison.
    const size_t start = std::find(cycle.begin(), cycle.end(), order[0]) - cycle.begin();
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], cycle[(start + i) % 3]);
}

TEST_F(AudioManagerTest, VolumesGoToTheMixerInDecibels) {
    // The logarithm of zero has no finite value, so silence is pinned to -80 dB. Half volume is 20
    // * log10(0.5), about -6.02 dB.
    EXPECT_FLOAT_EQ(AudioManager::LinearToDecibel(0), -80);
    EXPECT_NEAR(AudioManager::LinearToDecibel(0.5f), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(AudioManager::LinearToDecibel(1), 0);
    SettingsController::MusicVolume().SetValue(0.5f);
    // No frame is run after the setting changes, so the new volume has to reach the mixer group at
    // once.
    EXPECT_NEAR(System().Group("Music")->VolumeDb(), -6.0206f, 1e-3);
    SettingsController::SoundsVolume().SetValue(0);
    EXPECT_FLOAT_EQ(System().Group("Sounds")->VolumeDb(), -80);
    EXPECT_EQ(AudioManager::GetSoundGroup(), System().Group("Sounds"));
}

TEST_F(AudioManagerTest, ClicksPlayTheFifthSoundtrack) {
    audio->PlayOneShot(Audio::AudioType::Click);
    // The count is read from the voice of the one-shot source, so the click must not go through
    // the music source.
    EXPECT_EQ(audio->_oneShotSource->Voice()->OneShotsPlaying(), 1);
}

}  // namespace
