// Baked sounds, measured with sox as a listener's tools would: the peak stays
// below full scale and a loop's end runs into its start without a click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Wav.h"

namespace fs = std::filesystem;
using namespace engine::synth;

namespace {

constexpr int kRate = 44100;

// Gives each test an empty folder for its sound files and deletes it with its contents afterwards.
// The process id in the name keeps test processes that run at the same time out of each other's
// files.
class SynthTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("skarvel-synth-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The "Maximum amplitude" that `sox FILE -n stat` reports, or -1.
double SoxPeak(const fs::path& file) {
    // The stat effect prints its report to stderr, which has to be joined to stdout for the pipe
    // to see it. The quotes keep a path with spaces in one piece.
    const std::string command = "sox '" + file.string() + "' -n stat 2>&1";
    // The pointer closes the pipe on every way out, including the early break below.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    std::array<char, 256> line;
    // Stays -1 when no line matches, for example when sox is not installed. Callers must check for
    // a positive peak before taking its logarithm.
    double peak = -1;
    while (fgets(line.data(), int(line.size()), pipe.get())) {
        if (std::sscanf(line.data(), "Maximum amplitude: %lf", &peak) == 1) break;
    }
    return peak;
}

// A two-second engine-like drone: a saw and its fifth through a low-pass, with
// pink noise for roughness, then folded into a loop.
Sound DroneLoop() {
    // The second oscillator runs at 82.5 Hz, 1.5 times the first one's 55 Hz. Both share the
    // wobble, 2% up and down three times a second, so the interval between them stays constant.
    Oscillator saw(Wave::Saw, kRate), fifth(Wave::Square, kRate);
    // The fixed seed gives the same noise, and so the same drone, on each call.
    Noise noise(42);
    Biquad lowPass = Biquad::LowPass(900, 0.9, kRate);
    // The oscillators, the noise and the filter carry state from one sample to the next, so the
    // lambda holds them by reference.
    Sound drone = Render(
        2.0,
        [&](double t, size_t) {
            const double wobble = 1 + 0.02 * std::sin(2 * std::numbers::pi * 3 * t);
            const float raw = 0.5f * saw.Next(55 * wobble) + 0.25f * fifth.Next(82.5 * wobble) +
                              0.2f * noise.Pink();
            return lowPass.Process(raw);
        },
        kRate);
    Sound loop = MakeLoop(drone, 0.25);
    // The level is set after the fold, because mixing the end into the start can change the peak.
    // -3 dB is a peak of about 0.71.
    Normalize(loop, -3);
    return loop;
}

TEST_F(SynthTest, ToneStaysBelowFullScale) {
    Oscillator sine(Wave::Sine, kRate);
    const Envelope envelope{0.01, 0.1, 0.6, 0.3};
    Sound tone = Render(
        envelope.Duration(0.7),
        [&](double t, size_t) { return float(envelope.At(t, 0.7)) * sine.Next(440); }, kRate);
    Normalize(tone, -1);
    const fs::path file = dir_ / "tone.wav";
    WriteWav(file, tone);

    const double peak = SoxPeak(file);
    // Stops here on failure, since the logarithm below needs a positive peak.
    ASSERT_GT(peak, 0) << "sox could not read " << file;
    EXPECT_LT(peak, 1.0);
    // Normalizing to -1 dB means a peak of about 0.891, and this turns the measured peak back into
    // decibels.
    EXPECT_NEAR(20 * std::log10(peak), -1.0, 0.05);
    // The envelope ends the note in silence.
    const Sound back = ReadWav(file);
    EXPECT_EQ(back.Frames(), tone.Frames());
    // The release has run down to zero by the last sample, so the note does not end in a click.
    EXPECT_LT(std::fabs(back.samples.back()), 1e-3);
}

TEST_F(SynthTest, LoopEndJoinsItsStartWithoutAClick) {
    const Sound loop = DroneLoop();
    const fs::path file = dir_ / "loop.wav";
    WriteWav(file, loop);
    const double peak = SoxPeak(file);
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 1.0);

    // Played twice in a row by sox, the join must look like any other step.
    const fs::path twice = dir_ / "twice.wav";
    // Given several inputs, sox writes them one after another into the output, so the second copy
    // starts right at the end of the first.
    ASSERT_EQ(
        std::system(("sox '" + file.string() + "' '" + file.string() + "' '" + twice.string() + "'")
                        .c_str()),
        0);
    const Sound played = ReadWav(twice);
    const size_t seam = loop.Frames();
    // A length other than exactly twice the loop would put the seam at the wrong index.
    ASSERT_EQ(played.Frames(), 2 * seam);
    std::vector<float> steps;
    // Collects the steps inside the first copy only. The step across the join is left out so that
    // it cannot raise the limit it is measured against.
    for (size_t i = 1; i < seam; ++i) {
        steps.push_back(std::fabs(played.samples[i] - played.samples[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    // After sorting, this is the step that about one in a thousand exceeds. The largest step would
    // be too lenient a limit, as a single jump inside the loop could hide one at the join.
    const float typical = steps[steps.size() * 999 / 1000];
    const float atSeam = std::fabs(played.samples[seam] - played.samples[seam - 1]);
    EXPECT_LE(atSeam, typical) << "step at the join " << atSeam << ", 99.9% of steps below "
                               << typical;

    // Cut anywhere without the fold, the same drone mostly clicks: the check can see one.
    const Sound drone = DroneLoop();
    int clicks = 0;
    constexpr int kCuts = 50;
    for (int c = 0; c < kCuts; ++c) {
        // The cuts start at the middle and lie 397 frames apart, so the fifty of them spread over
        // about 0.44 s and meet the waveform at different points.
        const size_t end = drone.Frames() / 2 + size_t(c) * 397;
        // Repeating from a cut would jump from its sample to the first one. A jump above the limit
        // counts as one click.
        clicks += std::fabs(drone.samples[end] - drone.samples[0]) > typical;
    }
    EXPECT_GT(clicks, kCuts / 2);
}

TEST_F(SynthTest, WavFilesRoundTripAndBadOnesNameTheFile) {
    Sound stereo;
    stereo.channels = 2;
    stereo.sampleRate = 22050;
    // Three frames of left and right, with both ends of full scale among them.
    stereo.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    const fs::path file = dir_ / "stereo.wav";
    WriteWav(file, stereo);
    const Sound back = ReadWav(file);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.samples.size(), stereo.samples.size());
    for (size_t i = 0; i < back.samples.size(); ++i) {
        // The tolerance is a little more than one step of a 16-bit sample, 1 / 32768.
        EXPECT_NEAR(back.samples[i], stereo.samples[i], 1.0 / 32000);
    }
    // 24-bit and float files, as other tools write them.
    for (const char* encoding : {"-b 24", "-e floating-point -b 32"}) {
        const fs::path other = dir_ / "other.wav";
        ASSERT_EQ(
            std::system(
                ("sox '" + file.string() + "' " + encoding + " '" + other.string() + "'").c_str()),
            0);
        const Sound converted = ReadWav(other);
        ASSERT_EQ(converted.samples.size(), stereo.samples.size()) << encoding;
        // Index 1 is the right side of the first frame and index 4 the left side of the third, so
        // swapped or shifted channels would show.
        EXPECT_NEAR(converted.samples[1], 0.5f, 1e-3) << encoding;
        EXPECT_NEAR(converted.samples[4], -1.0f, 1e-3) << encoding;
    }

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // ReadWav opens the file.
    std::ofstream(dir_ / "junk.wav") << "RIFF....WAVEjunk";
    try {
        ReadWav(dir_ / "junk.wav");
        ADD_FAILURE() << "junk accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("junk.wav"), std::string::npos);
    }
}

TEST(SynthPartsTest, FiltersEnvelopesAndNoiseBehave) {
    // A low-pass passes a low tone and stops a high one.
    auto level = [](Biquad filter, double hz) {
        Oscillator sine(Wave::Sine, kRate);
        float peak = 0;
        for (int i = 0; i < kRate / 2; ++i) {
            const float y = filter.Process(sine.Next(hz));
            // The first quarter of a second is skipped, because the filter is still settling and
            // could overshoot.
            if (i > kRate / 4) peak = std::max(peak, std::fabs(y));
        }
        return peak;
    };
    EXPECT_NEAR(level(Biquad::LowPass(1000), 100), 1.0, 0.02);
    // A second-order filter falls by about 12 dB an octave. Three octaves above the cutoff leaves
    // roughly 1 / 64, or 0.016.
    EXPECT_LT(level(Biquad::LowPass(1000), 8000), 0.03);
    EXPECT_LT(level(Biquad::HighPass(1000), 100), 0.02);
    EXPECT_NEAR(level(Biquad::BandPass(1000, 2), 1000), 1.0, 0.02);
    // A boost of 6 dB is a factor of about 1.995.
    EXPECT_NEAR(level(Biquad::Peak(1000, 1, 6), 1000), 2.0, 0.05);

    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The second argument of At is
    // the time when the note is let go.
    const Envelope e{0.1, 0.1, 0.5, 0.2};
    EXPECT_DOUBLE_EQ(e.At(0.05, 1), 0.5);
    // Halfway through the decay from 1 to 0.5.
    EXPECT_DOUBLE_EQ(e.At(0.15, 1), 0.75);
    EXPECT_DOUBLE_EQ(e.At(0.5, 1), 0.5);
    // 0.1 s into the release, half of the sustain level is left.
    EXPECT_NEAR(e.At(1.1, 1), 0.25, 1e-12);
    EXPECT_NEAR(e.At(0.05 + 0.1, 0.05), 0.25, 1e-12);  // released mid-attack, from 0.5
    EXPECT_EQ(e.At(0.05 + 0.2, 0.05), 0);
    EXPECT_DOUBLE_EQ(Decay(0.3, 0.3), 0.5);

    // Noise is seeded, bounded, and centred.
    Noise a(7), b(7);
    double white = 0, pink = 0;
    float pinkPeak = 0, brownPeak = 0;
    constexpr int kSamples = 200000;
    for (int i = 0; i < kSamples; ++i) {
        const float w = a.White();
        // An assertion that ends the test at the first difference, where an expectation could
        // report 200000 of them.
        ASSERT_EQ(w, b.White());
        ASSERT_LE(std::fabs(w), 1.0f);
        white += w;
    }
    for (int i = 0; i < kSamples; ++i) {
        const float p = a.Pink();
        pink += p;
        pinkPeak = std::max(pinkPeak, std::fabs(p));
        brownPeak = std::max(brownPeak, std::fabs(a.Brown()));
    }
    EXPECT_LT(std::fabs(white / kSamples), 0.01);
    // Pink noise has slow swings that average out less quickly than white noise, hence the wider
    // limit.
    EXPECT_LT(std::fabs(pink / kSamples), 0.05);
    EXPECT_LE(pinkPeak, 1.0f);
    EXPECT_LE(brownPeak, 1.0f);
    // The lower bound rules out a generator that stays near zero, which the upper bound alone
    // would accept.
    EXPECT_GT(brownPeak, 0.1f);
}

}  // namespace
