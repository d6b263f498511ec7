// The baked music and sounds: none clips, the music pieces are whole bars
// long, and every loop runs its end into its start without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Wav.h"

namespace {

const std::filesystem::path kBaked = std::filesystem::path(SKARVEL_BINARY_DIR) / "baked" / "Audio";

struct Piece {
    const char* name;
    double bpm;
    int bars;
};

// The sounds that play on a loop: the music, and the cars' engines, tyres and hiss.
const char* const kLoops[] = {"Music/Garage",        "Music/Free",          "Music/Race",
                              "Cars/EngineFourLow",  "Cars/EngineFourMid",  "Cars/EngineFourHigh",
                              "Cars/EngineEightLow", "Cars/EngineEightMid", "Cars/EngineEightHigh",
                              "Cars/EngineTenLow",   "Cars/EngineTenMid",   "Cars/EngineTenHigh",
                              "Cars/Boost",          "Cars/TurboWhine",     "Cars/Scrape",
                              "Cars/RollAsphalt",    "Cars/RollDirt",       "Cars/RollGrass",
                              "Cars/SkidAsphalt",    "Cars/SkidDirt",       "Cars/SkidGrass"};

engine::synth::Sound Baked(const std::string& name) {
    return engine::synth::ReadWav(kBaked / (name + ".wav"));
}

TEST(SoundtrackTest, NothingClips) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kBaked)) {
        if (entry.path().extension() != ".wav") continue;
        ++files;
        const std::string file = entry.path().lexically_relative(kBaked).string();
        const auto sound = engine::synth::ReadWav(entry.path());
        ASSERT_FALSE(sound.samples.empty()) << file;
        EXPECT_LE(engine::synth::PeakDb(sound), -1.0f) << file << " keeps a decibel of headroom";
        EXPECT_GT(engine::synth::PeakDb(sound), -12.0f) << file << " is not too quiet";
    }
    EXPECT_GE(files, 5) << "the music and the interface's sounds at least";
}

// A click is a step where the end runs into the start that the sound itself
// hardly ever makes: it must lie within the steps of its own 99 in 100 samples.
bool JoinsWithoutAClick(const std::vector<float>& x) {
    std::vector<float> steps(x.size() - 1);
    for (size_t i = 0; i + 1 < x.size(); ++i)
        steps[i] = std::fabs(x[i + 1] - x[i]);
    const size_t p99 = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + p99, steps.end());
    return std::fabs(x.front() - x.back()) <= steps[p99];
}

TEST(SoundtrackTest, LoopsJoinWithoutAClick) {
    // The measure itself: whole cycles of a tone join; a quarter cycle more clicks.
    auto tone = [](double hz) {
        std::vector<float> x(44100);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = float(0.5 * std::cos(2 * M_PI * hz * double(i) / 44100.0));
        return x;
    };
    EXPECT_TRUE(JoinsWithoutAClick(tone(441)));
    EXPECT_FALSE(JoinsWithoutAClick(tone(441.25)));
    for (const char* name : kLoops) {
        const auto sound = Baked(name);
        ASSERT_GT(sound.samples.size(), 1000u) << name;
        EXPECT_TRUE(JoinsWithoutAClick(sound.samples)) << name << ": the end jumps to the start";
    }
}

TEST(SoundtrackTest, MusicLoopsWithoutAClick) {
    for (const Piece piece :
         {Piece{"Garage", 98, 16}, Piece{"Free", 118, 16}, Piece{"Race", 140, 16}}) {
        const auto sound =
            engine::synth::ReadWav(kBaked / "Music" / (std::string(piece.name) + ".wav"));
        const std::vector<float>& x = sound.samples;
        ASSERT_GT(x.size(), 1000u);
        EXPECT_NEAR(sound.Seconds(), piece.bars * 4 * 60.0 / piece.bpm, 0.001) << piece.name;
        std::vector<float> steps(x.size() - 1);
        for (size_t i = 0; i + 1 < x.size(); ++i)
            steps[i] = std::fabs(x[i + 1] - x[i]);
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const float median = steps[steps.size() / 2];
        const float join = std::fabs(x.front() - x.back());
        // A click is a step far beyond the music's own movement from one sample to the next.
        EXPECT_LT(join, 4 * median) << piece.name << ": the end jumps to the start";
    }
}

}  // namespace
