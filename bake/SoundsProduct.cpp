// The interface sounds: the click of every window shown or hidden, and the
// coins of a payment, written out as Audio/Sounds/Click and Coins.

#include <cmath>
#include <filesystem>

#include "bake/BakeProduct.h"
#include "bake/MusicKit.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Wav.h"

namespace {

using engine::synth::Render;
using engine::synth::Sound;

constexpr double kTwoPi = 6.283185307179586;

// A short, soft tick: a damped high tone over a breath of noise.
Sound Click() {
    const double length = 0.06;
    engine::synth::Noise noise(3);
    engine::synth::Biquad band = engine::synth::Biquad::BandPass(3800, 1.5);
    return Render(length, [&](double t, size_t) {
        const double attack = std::min(1.0, t / 0.0015);
        const double tone = std::sin(kTwoPi * 1900 * t) * std::exp(-t * 95);
        const double tick = band.Process(noise.White()) * std::exp(-t * 160) * 0.6;
        const double tail = std::min(1.0, (length - t) / 0.004);
        return float((tone + tick) * attack * tail);
    });
}

// Two bright coin chimes, the second a fourth above the first.
Sound Coins() {
    const double length = 0.62;
    auto chime = [](double t, double hz) {
        if (t < 0) return 0.0;
        const double attack = std::min(1.0, t / 0.002);
        return attack * std::exp(-t * 7) *
               (std::sin(kTwoPi * hz * t) +
                0.45 * std::sin(kTwoPi * hz * 2.76 * t) * std::exp(-t * 12));
    };
    return Render(length, [&](double t, size_t) {
        const double tail = std::min(1.0, (length - t) / 0.01);
        return float((chime(t, 1568) + chime(t - 0.085, 2093)) * 0.5 * tail);
    });
}

bool MakeSounds(const bake::BakeContext& context) {
    const auto folder = context.out / "Audio" / "Sounds";
    std::filesystem::create_directories(folder);
    Sound click = Click();
    engine::synth::Normalize(click, -6.0f);
    Sound coins = Coins();
    engine::synth::Normalize(coins, -3.0f);
    engine::synth::WriteWav(folder / "Click.wav", click);
    engine::synth::WriteWav(folder / "Coins.wav", coins);
    return true;
}

const bake::Registrar kSounds("sounds", MakeSounds);

}  // namespace
