// Sound through a real OpenAL device whose output is written to a file, so
// that what a player would hear can be measured: run with the device set up by
// the build (see this folder's CMakeLists.txt).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Wav.h"

namespace {

constexpr int kRate = 44100;
constexpr float kToneSeconds = 0.3f;
constexpr float kGapSeconds = 0.25f;

// Keeps the audio system updated for a stretch of real time. The device plays at its own pace, so
// the wait follows the steady clock and does not count frames.
void RunFrames(engine::AudioSystem& audio, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        audio.Update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// One loud stretch of the recording. Each 10 ms window adds its mean square to left and right, so
// the totals grow with the length and only their ratio says where the sound was.
struct Burst {
    float seconds = 0;
    double left = 0, right = 0;  // mean squares
};

// Splits the written stream into its loud stretches, 10 ms at a time.
std::vector<Burst> Bursts(const engine::synth::Sound& out) {
    // A hundredth of a second in frames: 441 at 44100 Hz. A partial window at the end is left out.
    const size_t window = size_t(out.sampleRate / 100);
    std::vector<Burst> bursts;
    bool inBurst = false;
    for (size_t start = 0; start + window <= out.Frames(); start += window) {
        double left = 0, right = 0;
        for (size_t f = start; f < start + window; ++f) {
            // Left and right samples alternate, so the stream must have two channels; the test
            // asserts that before calling.
            left += double(out.samples[f * 2]) * out.samples[f * 2];
            right += double(out.samples[f * 2 + 1]) * out.samples[f * 2 + 1];
        }
        left /= double(window), right /= double(window);
        // A sine of amplitude 0.5 has a mean square of 0.125, far above this limit even when
        // distance or panning weakens it.
        const bool loud = left + right > 1e-4;
        // A burst opens only when sound follows silence, so a single quiet window would split a
        // tone in two.
        if (loud && !inBurst) bursts.emplace_back();
        if (loud) {
            bursts.back().seconds += 0.01f;
            bursts.back().left += left;
            bursts.back().right += right;
        }
        inBurst = loud;
    }
    return bursts;
}

TEST(OpenAlDeviceTest, TonesArePlayedPlacedAndMutedByTheirGroup) {
    // The variable names the file that the device writes.
    const char* outFile = std::getenv("SKARVEL_AUDIO_OUT");
    ASSERT_NE(outFile, nullptr) << "run through ctest, which sets up the device";
    std::vector<float> tone(size_t(kToneSeconds * kRate));
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 440 * double(i) / kRate));
    }
    auto clip = engine::AudioClip::FromFloat("tone", tone, kRate);
    {
        // The inner block destroys the audio system before the file is read, so that the device is
        // closed and its output complete.
        engine::AudioSystem audio;
        ASSERT_FALSE(audio.Silent());
        auto source = audio.CreateSource();
        source->clip = clip;
        source->group = audio.Group("Sounds");
        RunFrames(audio, kGapSeconds);

        source->Play();  // ahead of the listener
        source->spatialBlend = 1;
        source->position = {0, 0, 1};
        RunFrames(audio, kToneSeconds / 2);
        EXPECT_TRUE(source->IsPlaying());
        // The second half of the tone and the gap after it. The gap spans 25 windows, which keeps
        // this tone apart from the next.
        RunFrames(audio, kToneSeconds / 2 + kGapSeconds);
        EXPECT_FALSE(source->IsPlaying());

        source->position = {1, 0, 0};  // to the right
        source->Play();
        RunFrames(audio, kToneSeconds + kGapSeconds);

        // The third tone plays at zero gain and should leave no burst at all.
        audio.Group("Sounds")->SetVolumeDb(engine::kSilenceDb);
        source->position = {0, 0, 1};
        source->Play();
        RunFrames(audio, kToneSeconds + kGapSeconds);
    }
    const engine::synth::Sound out = engine::synth::ReadWav(outFile);
    ASSERT_EQ(out.channels, 2);
    const std::vector<Burst> bursts = Bursts(out);
    // Must stop the test on a wrong count, because both bursts are indexed below.
    ASSERT_EQ(bursts.size(), 2u) << "the muted tone must not be heard";
    for (const Burst& burst : bursts)
        EXPECT_NEAR(burst.seconds, kToneSeconds, 0.06);
    EXPECT_NEAR(bursts[0].left / bursts[0].right, 1, 0.2);  // centred
    // These are energies: three times is nearly 5 dB.
    EXPECT_GT(bursts[1].right, 3 * bursts[1].left);         // heard on the right
}

}  // namespace
