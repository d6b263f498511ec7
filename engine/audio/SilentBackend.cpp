// The device used when there is none: plays nothing, but keeps every voice's
// time and state as a real device would, so the game and its tests behave the same.
#include <cmath>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

// Each voice is a small clock: Start() takes the clip's length, Advance() moves the offset, and
// the state changes as the offset reaches the end. Nothing moves unless Advance() is called.
class SilentBackend final : public AudioBackend {
public:
    bool Silent() const override { return true; }
    std::string Name() const override { return "silent"; }

    int NewVoice() override {
        for (size_t i = 0; i < voices_.size(); ++i) {
            if (!voices_[i].used) {
                // Resets the whole entry, so the state, offset and settings of the sound that last
                // used it do not carry over.
                voices_[i] = Voice{};
                voices_[i].used = true;
                return int(i);
            }
        }
        voices_.push_back(Voice{});
        voices_.back().used = true;
        return int(voices_.size() - 1);
    }
    void FreeVoice(int voice) override { voices_[size_t(voice)].used = false; }

    void Start(int voice, const AudioClip& clip, float offset) override {
        Voice& v = voices_[size_t(voice)];
        v.length = clip.Seconds();
        // Starting past the end is held to the clip's length, so the next Advance() ends or wraps
        // it. An empty clip is stopped at once, which also means a playing voice has a length
        // above zero.
        v.offset = std::fmin(offset, v.length);
        v.state = v.length > 0 ? VoiceState::Playing : VoiceState::Stopped;
    }
    void Stop(int voice) override {
        voices_[size_t(voice)].state = VoiceState::Stopped;
        voices_[size_t(voice)].offset = 0;
    }
    void Pause(int voice) override {
        if (voices_[size_t(voice)].state == VoiceState::Playing) {
            voices_[size_t(voice)].state = VoiceState::Paused;
        }
    }
    void Resume(int voice) override {
        if (voices_[size_t(voice)].state == VoiceState::Paused) {
            voices_[size_t(voice)].state = VoiceState::Playing;
        }
    }
    void Seek(int voice, float seconds) override {
        Voice& v = voices_[size_t(voice)];
        // Keeps the offset within the clip: seeking to 5 in a 2 second clip gives 2, and a
        // negative time gives 0.
        v.offset = std::fmax(0.0f, std::fmin(seconds, v.length));
    }
    // Only pitch and loop affect the clock; the other settings are just stored.
    void Set(int voice, const VoiceParams& params) override {
        voices_[size_t(voice)].params = params;
    }

    VoiceState State(int voice) const override { return voices_[size_t(voice)].state; }
    float Offset(int voice) const override { return voices_[size_t(voice)].offset; }

    // Pitch scales the passing time, and a negative pitch counts as 0. With a length of 2, an
    // offset of 1.9, a pitch of 2 and a step of 0.1 the offset reaches 2.1: a looping voice goes
    // on from 0.1, any other stops and returns to 0.
    void Advance(float seconds) override {
        for (Voice& v : voices_) {
            if (!v.used || v.state != VoiceState::Playing) continue;
            v.offset += seconds * std::fmax(0.0f, v.params.pitch);
            if (v.offset < v.length) continue;
            if (v.params.loop) {
                // The remainder, rather than 0, keeps a loop in time even when one step spans
                // several rounds.
                v.offset = std::fmod(v.offset, v.length);
            } else {
                v.state = VoiceState::Stopped;
                v.offset = 0;
            }
        }
    }
    // Start() takes only the length from a clip, so there is nothing to drop.
    void ForgetClip(uint64_t) override {}

private:
    struct Voice {
        bool used = false;
        VoiceState state = VoiceState::Stopped;
        float offset = 0, length = 0;
        VoiceParams params;
    };
    std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() {
    return std::make_unique<SilentBackend>();
}

}  // namespace engine
