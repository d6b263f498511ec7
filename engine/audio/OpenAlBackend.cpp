// The sound device through OpenAL. Distance, panning and mixing levels are
// worked out by the audio system; each voice here is a listener-relative
// source with distance attenuation switched off.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

constexpr float kMinPitch = 0.01f;  // OpenAL needs a positive pitch
constexpr size_t kMaxVoices = 128;  // well below what OpenAL Soft mixes by default

// A voice number is an index into `voices_`, whose entries are reused but not removed before
// destruction, so numbers held by sources stay valid. Samples are uploaded once per clip, under
// the clip's id, and shared by every voice that plays it.
class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // The gain passed to Set() already includes distance, so OpenAL must not attenuate again.
        // The listener stays at the origin because positions arrive relative to it.
        alDistanceModel(AL_NONE);
        alListener3f(AL_POSITION, 0, 0, 0);
        alListener3f(AL_VELOCITY, 0, 0, 0);
        // The first three numbers are the forward direction, the last three are up.
        const ALfloat orientation[] = {0, 0, -1, 0, 1, 0};
        alListenerfv(AL_ORIENTATION, orientation);
    }

    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still holds.
    // The context is made non-current before it is destroyed, and the device is closed last.
    ~OpenAlBackend() override {
        for (Voice& v : voices_)
            alDeleteSources(1, &v.source);
        for (auto& [id, buffer] : buffers_)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Silent() const override { return false; }
    std::string Name() const override {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return name ? name : "OpenAL";
    }

    // Reuses a free entry before generating a source, so the number of OpenAL sources is the peak
    // number of voices used at once. Returns -1 at the limit or when OpenAL can give no more.
    int NewVoice() override {
        for (size_t i = 0; i < voices_.size(); ++i) {
            if (!voices_[i].used) {
                voices_[i].used = true;
                return int(i);
            }
        }
        if (voices_.size() >= kMaxVoices) return -1;
        ALuint source = 0;
        // Clears any earlier error, so that the check below reports on alGenSources() alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return -1;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        voices_.push_back({source, true, 0});
        return int(voices_.size() - 1);
    }

    void FreeVoice(int voice) override {
        Voice& v = voices_[size_t(voice)];
        alSourceStop(v.source);
        // Detaching the buffer lets ForgetClip() delete it later even though this source lives on
        // for reuse.
        alSourcei(v.source, AL_BUFFER, 0);
        v.used = false;
        v.clip = 0;
    }

    // The source is stopped first because OpenAL does not allow the buffer of a playing or paused
    // source to be changed. An offset set on a stopped source takes effect at the play call that
    // follows.
    void Start(int voice, const AudioClip& clip, float offset) override {
        Voice& v = voices_[size_t(voice)];
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, ALint(BufferFor(clip)));
        v.clip = clip.Id();
        alSourcef(v.source, AL_SEC_OFFSET, offset);
        alSourcePlay(v.source);
    }
    void Stop(int voice) override { alSourceStop(voices_[size_t(voice)].source); }
    void Pause(int voice) override {
        if (State(voice) == VoiceState::Playing) alSourcePause(voices_[size_t(voice)].source);
    }
    // The check matters: alSourcePlay() on a playing source restarts it from the beginning, and on
    // a stopped one it would start a sound that had ended.
    void Resume(int voice) override {
        if (State(voice) == VoiceState::Paused) alSourcePlay(voices_[size_t(voice)].source);
    }
    void Seek(int voice, float seconds) override {
        alSourcef(voices_[size_t(voice)].source, AL_SEC_OFFSET, seconds);
    }

    void Set(int voice, const VoiceParams& p) override {
        const ALuint s = voices_[size_t(voice)].source;
        alSourcef(s, AL_GAIN, std::max(0.0f, p.gain));
        alSourcef(s, AL_PITCH, std::max(kMinPitch, p.pitch));
        // OpenAL looks down -z; the engine's listener looks down +z.
        alSource3f(s, AL_POSITION, p.position.x, p.position.y, -p.position.z);
        // Velocity is mirrored just as position is, or the Doppler shift would be reversed for
        // motion along z. A sound 5 metres ahead has z = 5 in the engine and -5 here.
        alSource3f(s, AL_VELOCITY, p.velocity.x, p.velocity.y, -p.velocity.z);
        alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    }

    // A source that has not played yet is in OpenAL's initial state, which counts as stopped here.
    VoiceState State(int voice) const override {
        ALint state = AL_STOPPED;
        alGetSourcei(voices_[size_t(voice)].source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return VoiceState::Playing;
        if (state == AL_PAUSED) return VoiceState::Paused;
        return VoiceState::Stopped;
    }
    float Offset(int voice) const override {
        ALfloat offset = 0;
        alGetSourcef(voices_[size_t(voice)].source, AL_SEC_OFFSET, &offset);
        return offset;
    }

    // Clips that were never played have no buffer, so there is nothing to do for them. Otherwise
    // every voice holding the clip is stopped and detached first, since a buffer in use cannot be
    // deleted.
    void ForgetClip(uint64_t clipId) override {
        auto found = buffers_.find(clipId);
        if (found == buffers_.end()) return;
        for (Voice& v : voices_) {
            if (v.clip == clipId) {
                alSourceStop(v.source);
                alSourcei(v.source, AL_BUFFER, 0);
                v.clip = 0;
            }
        }
        alDeleteBuffers(1, &found->second);
        buffers_.erase(found);
    }

private:
    struct Voice {
        ALuint source;
        bool used;
        // Id of the clip whose buffer is attached; set to 0 when the buffer is detached.
        uint64_t clip;
    };

    // Uploads the samples on a clip's first start and finds the same buffer on later ones. OpenAL
    // copies the data, so the buffer does not depend on the clip's own memory.
    ALuint BufferFor(const AudioClip& clip) {
        auto found = buffers_.find(clip.Id());
        if (found != buffers_.end()) return found->second;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, clip.Pcm().data(),
                     ALsizei(clip.Pcm().size() * sizeof(int16_t)), clip.SampleRate());
        buffers_[clip.Id()] = buffer;
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    std::unordered_map<uint64_t, ALuint> buffers_;
};

}  // namespace

// An empty name opens the default device. On failure it returns null with the reason in `error`,
// having released whatever was already opened.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& name, std::string& error) {
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!device) {
        error = name.empty() ? "no sound device" : "no sound device named \"" + name + "\"";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context must be current before the backend is built, because its constructor already
    // makes OpenAL calls that act on the current context.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device refused a context";
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace engine
