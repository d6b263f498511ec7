#pragma once
// The instruments and the loop sequencer the soundtrack is written with. A
// song is a fixed number of bars; a note that rings past the end comes back
// in at the start, so the loop joins without a gap or a click.

#include <vector>

#include "engine/audio/synth/Sound.h"

namespace bake::music {

constexpr int kSampleRate = 44100;

/// The frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(int midi);

struct Song {
    double bpm = 120;
    int bars = 8;
    int beatsPerBar = 4;
    engine::synth::Sound mix;

    Song(double beatsPerMinute, int barCount);
    double BeatSeconds() const { return 60.0 / bpm; }
    double Seconds() const { return BeatSeconds() * beatsPerBar * bars; }
    /// Mixes a sound in at a beat, wrapping what runs past the end to the start.
    void Place(double beat, const engine::synth::Sound& sound, float gain);
};

// Drums.
engine::synth::Sound Kick();
engine::synth::Sound Snare();
engine::synth::Sound Hat(bool open);
engine::synth::Sound Clap();

// Pitched voices; `seconds` is how long the note is held.
engine::synth::Sound Bass(int midi, double seconds, double brightnessHz);
engine::synth::Sound Pad(const std::vector<int>& chord, double seconds);
engine::synth::Sound ElectricPiano(const std::vector<int>& chord, double seconds);
engine::synth::Sound Lead(int midi, double seconds);
engine::synth::Sound Pluck(int midi, double seconds);

/// Soft saturation, then the peak set to `peakDb` below full scale.
void Master(engine::synth::Sound& sound, float peakDb);

}  // namespace bake::music
