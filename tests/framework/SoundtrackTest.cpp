// The baked music and sounds: none clips, the music pieces are whole bars
// long, and each loops without a click where its end runs into its start.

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

TEST(SoundtrackTest, NothingClips) {
    for (const char* file :
         {"Music/Garage", "Music/Free", "Music/Race", "Sounds/Click", "Sounds/Coins"}) {
        const auto sound = engine::synth::ReadWav(kBaked / (std::string(file) + ".wav"));
        ASSERT_FALSE(sound.samples.empty()) << file;
        EXPECT_LE(engine::synth::PeakDb(sound), -1.0f) << file << " keeps a decibel of headroom";
        EXPECT_GT(engine::synth::PeakDb(sound), -12.0f) << file << " is not too quiet";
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
