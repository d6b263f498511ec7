#pragma once
// Putting sounds together: rendering a function of time, mixing one sound into
// another, levels in dBFS, fades, soft clipping, and turning a sound into a
// loop whose end runs into its start without a click.

#include <functional>

#include "engine/audio/synth/Sound.h"

namespace engine::synth {

/// A mono sound of `seconds`, sample i being voice(i / rate, i).
Sound Render(double seconds, const std::function<float(double t, size_t i)>& voice,
             int sampleRate = 44100);

/// Adds `source` into `target` from frame `atFrame`, growing `target` when needed.
/// Both must have the same rate and channels.
void MixInto(Sound& target, const Sound& source, size_t atFrame = 0, float gain = 1);

void Scale(Sound& sound, float gain);

/// The largest sample magnitude, and the same in dB below full scale.
float Peak(const Sound& sound);
float PeakDb(const Sound& sound);

/// Scales the sound so that its peak is at `peakDb` (for example -1 dBFS).
void Normalize(Sound& sound, float peakDb);

void FadeIn(Sound& sound, double seconds);
void FadeOut(Sound& sound, double seconds);

/// tanh saturation: warms and bounds a loud mix without hard clipping.
void SoftClip(Sound& sound, float drive = 1);

enum class Crossfade {
    Linear,      // for material that repeats (periodic tones): keeps the level
    EqualPower,  // for unrelated material (noise): keeps the loudness
};

/// Folds the last `seconds` of the sound over its start, so that played in a
/// loop the end flows into the beginning. The result is that much shorter.
Sound MakeLoop(const Sound& sound, double seconds, Crossfade curve = Crossfade::EqualPower);

}  // namespace engine::synth
