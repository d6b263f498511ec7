/*
 * Checks the audio system without a sound device, so the results don't depend on the machine.
 * Sources are set up and played, time is moved on by hand through Update, and the tests read back
 * the gain, position, play time and voice count that result. Nothing is heard or recorded: the
 * samples matter only in the conversion test. The last test asks for a device that does not exist
 * and expects the same silent behaviour.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using engine::AudioSystem;

namespace {

constexpr int kRate = 8000;

// The length in frames is the seconds times kRate, cut to a whole number, and each frame holds one
// sample per channel: Clip(1, 2) has 16000 samples. The constant value 1000 is arbitrary, as the
// tests look at time and gain.
std::shared_ptr<AudioClip> Clip(float seconds, int channels = 1) {
    std::vector<int16_t> pcm(size_t(seconds * kRate) * size_t(channels), 1000);
    return AudioClip::FromPcm16("test", pcm, kRate, channels);
}

TEST(AudioSystemTest, MixerGroupsInDecibels) {
    AudioSystem audio({.headless = true, .device = {}});
    EXPECT_TRUE(audio.Silent());
    engine::MixerGroup* music = audio.Group("Music");
    engine::MixerGroup* sounds = audio.Group("Sounds");
    ASSERT_TRUE(music && sounds);
    EXPECT_EQ(music->Parent(), &audio.Master());
    // An unknown group name gives null, so a caller has to check the result.
    EXPECT_EQ(audio.Group("Nothing"), nullptr);

    auto source = audio.CreateSource();
    source->clip = Clip(1);
    source->group = music;
    source->volume = 0.8f;
    source->Play();
    struct Case {
        float masterDb, musicDb, global, heard;
    };
    // The factors multiply: -6.0206 dB is a half, so 0.8 becomes 0.4 with one group lowered and
    // 0.2 with both. At -80 dB the plain factor is 0.0001, which leaves 0.00008 and passes as zero
    // within the tolerance.
    const Case cases[] = {
        {0, 0, 1, 0.8f}, {0, -6.0206f, 1, 0.4f}, {-6.0206f, -6.0206f, 1, 0.2f},
        {0, -80, 1, 0},  {0, 0, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        audio.Master().SetVolumeDb(c.masterDb);
        music->SetVolumeDb(c.musicDb);
        audio.SetGlobalVolume(c.global);
        // The source is already playing, so new volumes have to reach it at the next Update and
        // not only at Play.
        audio.Update(0.01f);
        EXPECT_NEAR(source->Hearing().gain, c.heard, 1e-4)
            << c.masterDb << " dB, " << c.musicDb << " dB, global " << c.global;
    }
    EXPECT_NEAR(engine::GainToDecibels(0.5f), -6.0206f, 1e-3);
    EXPECT_EQ(engine::GainToDecibels(0), engine::kSilenceDb);
}

TEST(AudioSystemTest, PlaybackKeepsTimeOnASilentDevice) {
    AudioSystem audio({.headless = true, .device = {}});
    auto source = audio.CreateSource();
    source->clip = Clip(1);
    source->pitch = 2;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    audio.Update(0.25f);
    // Play time runs at the pitch: 0.25 s at pitch 2 is 0.5 s of the clip.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-5);
    source->Pause();
    audio.Update(0.25f);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-5);
    source->UnPause();
    // The remaining half second lasts only 0.25 s at this pitch, so 0.3 s runs past the end. A
    // source that ends goes back to time 0.
    audio.Update(0.3f);
    EXPECT_FALSE(source->IsPlaying());  // ran out
    EXPECT_EQ(source->Time(), 0);

    source->loop = true;
    source->pitch = 1;
    // The position is set while stopped, and Play has to start from it and not from 0.
    source->SetTime(0.75f);
    source->Play();
    audio.Update(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.75 + 0.5 = 1.25 s, which wraps around the one-second clip to 0.25.
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5);

    // The app going to the background pauses everything, and brings it back.
    audio.SetPaused(true);
    audio.Update(0.5f);
    EXPECT_TRUE(source->IsPaused());
    audio.SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSystemTest, DistanceBlendAndListenerFrame) {
    AudioSystem audio({.headless = true, .device = {}});
    auto source = audio.CreateSource();
    source->clip = Clip(5);
    source->loop = true;
    source->minDistance = 1;
    source->maxDistance = 50;
    source->position = {10, 0, 0};
    source->Play();
    struct Case {
        float blend;
        engine::Rolloff rolloff;
        float gain;
    };
    // At distance 10 the logarithmic gain is minDistance / distance = 0.1, and the linear one
    // falls over the 49 units between the limits, of which 9 are used up. The blend mixes with the
    // unplaced gain of 1: 0.5 * 1 + 0.5 * 0.1 = 0.55.
    const Case cases[] = {
        {0, engine::Rolloff::Logarithmic, 1},
        {1, engine::Rolloff::Logarithmic, 0.1f},
        {0.5f, engine::Rolloff::Logarithmic, 0.55f},
        {1, engine::Rolloff::Linear, 1 - 9.0f / 49},
    };
    for (const Case& c : cases) {
        source->spatialBlend = c.blend;
        source->rolloff = c.rolloff;
        audio.Update(0.01f);
        EXPECT_NEAR(source->Hearing().gain, c.gain, 1e-4) << c.blend;
    }
    source->rolloff = engine::Rolloff::Logarithmic;
    source->position = {1000, 0, 0};
    audio.Update(0.01f);
    // The distance is held at maxDistance, giving 1 / 50 and not 1 / 1000.
    EXPECT_NEAR(source->Hearing().gain, 1.0f / 50, 1e-5);  // no quieter past the maximum

    // Turned 90 degrees to the right, the listener has the source ahead.
    source->position = {10, 0, 0};
    engine::ListenerPose turned;
    turned.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    audio.SetListener(turned);
    audio.Update(0.01f);
    // Hearing gives the position in the listener's own frame, where z is ahead and x is to the
    // right.
    EXPECT_NEAR(source->Hearing().position.z, 10, 1e-4);
    EXPECT_NEAR(source->Hearing().position.x, 0, 1e-4);

    // A stereo clip cannot be placed: it plays as it is.
    source->clip = Clip(1, 2);
    source->Play();
    audio.Update(0.01f);
    // The blend is still 1 from the last case, so a mono clip at this distance would have a gain
    // of 0.1.
    EXPECT_NEAR(source->Hearing().gain, 1, 1e-5);
}

TEST(AudioSystemTest, OneShotsAndClipsAtAPointFreeTheirVoices) {
    AudioSystem audio({.headless = true, .device = {}});
    auto source = audio.CreateSource();
    source->clip = Clip(10);
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(Clip(0.2f), 0.5f);
    source->PlayOneShot(Clip(0.4f));
    audio.PlayClipAtPoint(Clip(0.3f), {0, 0, 5});
    EXPECT_EQ(source->OneShotsPlaying(), 2);
    // The loop, its two shots and the clip at a point take one voice each.
    EXPECT_EQ(audio.VoicesInUse(), 4);

    audio.Update(0.25f);
    EXPECT_EQ(source->OneShotsPlaying(), 1);
    // Only the 0.2 s shot has ended by now. After the next step, at 0.5 s, the 0.4 s shot and the
    // 0.3 s clip are over as well.
    EXPECT_EQ(audio.VoicesInUse(), 3);
    audio.Update(0.25f);
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    EXPECT_EQ(audio.VoicesInUse(), 1);
    EXPECT_TRUE(source->IsPlaying());  // the loop under the shots goes on

    source->PlayOneShot(Clip(1));
    source->Stop();  // stops the shots with it
    // The voice left is the source's own, which it holds while stopped and gives back when
    // destroyed.
    EXPECT_EQ(audio.VoicesInUse(), 1);
    source.reset();
    EXPECT_EQ(audio.VoicesInUse(), 0);
}

TEST(AudioSystemTest, ClipsFromSamplesAndBadFormats) {
    const std::vector<float> wave = {0, 0.5f, 1.5f, -1};
    auto clip = AudioClip::FromFloat("wave", wave, 4);
    // Samples are clamped to full scale, then multiplied by 32767 and rounded: 0.5 gives 16383.5,
    // stored as 16384, and 1.5 is held at 32767. The lowest value is -32767, so the scale is
    // symmetric.
    EXPECT_EQ(clip->Pcm(), (std::vector<int16_t>{0, 16384, 32767, -32767}));
    EXPECT_FLOAT_EQ(clip->Seconds(), 1);
    EXPECT_NE(clip->Id(), Clip(1)->Id());
    // Four samples do not divide into frames of three channels, nor three samples into frames of
    // two.
    EXPECT_THROW(AudioClip::FromFloat("odd", wave, 4, 3), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromPcm16("half", std::vector<int16_t>(3), 4, 2),
                 std::invalid_argument);
    EXPECT_THROW(AudioClip::Load("/nonexistent.wav"), std::runtime_error);
}

TEST(AudioSystemTest, NoDeviceMeansSilentNotBroken) {
    // The capture must exist before the audio system, whose constructor logs the message.
    engine::LogCapture log;
    AudioSystem audio({.headless = false, .device = "no such device"});
    EXPECT_TRUE(audio.Silent());
    EXPECT_TRUE(log.Contains("runs silent"));
    auto source = audio.CreateSource();
    source->clip = Clip(0.5f);
    source->Play();
    audio.Update(0.1f);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
