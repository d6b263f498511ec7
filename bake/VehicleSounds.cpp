// The vehicles' sounds, under Audio/Cars/: engine loops built from firing
// pulses (a four, a cross-plane eight and a ten, each at a low, middle and
// high engine speed), the turbo's whine and blow-off, the boost rush,
// backfire pops, the gear clunk, tyre rolling and skidding on asphalt, dirt
// and grass, impacts, scraping, breaking glass and suspension knocks.

#include <cmath>
#include <filesystem>
#include <vector>

#include "bake/BakeProduct.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Wav.h"

namespace {

namespace fs = std::filesystem;
using engine::synth::Biquad;
using engine::synth::Noise;
using engine::synth::Render;
using engine::synth::Sound;

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 44100;

struct EngineVoice {
    const char* name;
    std::vector<double> firing;  // when each cylinder fires, as shares of a cycle
    double resonanceHz;          // the exhaust's ring
    double brightness;           // low-pass cutoff at the middle speed, hertz
};

// A loop of whole engine cycles: each firing is a rung, decaying exhaust
// pulse with a breath of noise; pulses past the end come in at the start.
Sound EngineLoop(const EngineVoice& voice, double rpm, double tone, uint64_t seed) {
    const double cycle = 2.0 * 60.0 / rpm;  // two turns of the crank, seconds
    const int cycles = std::max(4, int(std::round(1.2 / cycle)));
    Sound loop = Sound::Silence(cycle * cycles, kRate);
    const size_t frames = loop.Frames();
    Noise noise(seed);
    const double decay = 0.0025 + 0.012 * (1.0 - tone);  // seconds
    const size_t length = size_t(decay * 6.0 * kRate);
    for (int c = 0; c < cycles; ++c)
        for (size_t k = 0; k < voice.firing.size(); ++k) {
            // Each cylinder a little different, and each firing a little apart.
            const double gain = 0.8 + 0.25 * std::sin(double(k) * 2.1 + 0.7) + 0.1 * noise.White();
            const double start = (double(c) + voice.firing[k]) * cycle + 0.0004 * noise.White();
            const size_t at = size_t(std::max(0.0, start) * kRate);
            for (size_t i = 0; i < length; ++i) {
                const double t = double(i) / kRate;
                const double body = std::sin(kTwoPi * voice.resonanceHz * t) +
                                    0.5 * std::sin(kTwoPi * voice.resonanceHz * 2.37 * t);
                const double crack = noise.White() * std::exp(-t / 0.0015) * (0.3 + 0.5 * tone);
                loop.samples[(at + i) % frames] +=
                    float(gain * (body * std::exp(-t / decay) + crack));
            }
        }
    // Darker at low speed, brighter high up; and the intake's hiss.
    Biquad low = Biquad::LowPass(voice.brightness * (0.55 + 0.9 * tone), 0.8, kRate);
    Biquad hum = Biquad::LowPass(90.0, 0.7, kRate);
    std::vector<float> filtered(frames);
    for (int pass = 0; pass < 2; ++pass)  // twice round, so the filters' start is settled
        for (size_t i = 0; i < frames; ++i) {
            const float x = loop.samples[i];
            filtered[i] =
                low.Process(x) + 0.8f * hum.Process(x) + float(0.04 * tone * noise.Pink());
        }
    loop.samples.assign(filtered.begin(), filtered.end());
    engine::synth::SoftClip(loop, 1.4f);
    engine::synth::Normalize(loop, -3.0f);
    return loop;
}

// Noise shaped by a band, made into a loop.
Sound NoiseLoop(double seconds, double lowHz, double highHz, double wobbleHz, uint64_t seed,
                bool pink = true) {
    Noise noise(seed);
    Biquad hp = Biquad::HighPass(lowHz, 0.7, kRate), lp = Biquad::LowPass(highHz, 0.7, kRate);
    Sound s = Render(seconds + 0.3, [&](double t, size_t) {
        const double wobble = 0.75 + 0.25 * std::sin(kTwoPi * wobbleHz * t);
        return float(lp.Process(hp.Process(pink ? noise.Pink() : noise.White())) * wobble);
    });
    Sound loop = engine::synth::MakeLoop(s, 0.3);
    engine::synth::Normalize(loop, -6.0f);
    return loop;
}

// A tyre's squeal: a wavering tone in a band of noise.
Sound Squeal(double hz, uint64_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(hz, 4.0, kRate);
    double phase = 0.0;
    Sound s = Render(1.6, [&](double t, size_t) {
        const double f =
            hz * (1.0 + 0.03 * std::sin(kTwoPi * 5.3 * t) + 0.02 * std::sin(kTwoPi * 0.9 * t));
        phase += kTwoPi * f / kRate;
        return float(0.5 * std::sin(phase) + 0.3 * std::sin(2.01 * phase) +
                     2.5 * band.Process(noise.White()));
    });
    Sound loop = engine::synth::MakeLoop(s, 0.3);
    engine::synth::Normalize(loop, -6.0f);
    return loop;
}

// A struck sound: a low thump, a crunch of noise and a ring, all dying away.
Sound Hit(double seconds, double thumpHz, double crunch, double ringHz, uint64_t seed) {
    Noise noise(seed);
    Biquad lp = Biquad::LowPass(3500, 0.7, kRate);
    Sound s = Render(seconds, [&](double t, size_t) {
        const double thump =
            std::sin(kTwoPi * thumpHz * t * (1.0 - 0.5 * t / seconds)) * std::exp(-t / 0.05);
        const double grit =
            lp.Process(noise.White()) * std::exp(-t / (0.04 + 0.1 * crunch)) * crunch;
        const double ring =
            ringHz > 0 ? std::sin(kTwoPi * ringHz * t) * std::exp(-t / 0.15) * 0.3 : 0.0;
        return float(std::min(1.0, t / 0.001) * (thump + grit + ring));
    });
    engine::synth::FadeOut(s, 0.02);
    engine::synth::Normalize(s, -3.0f);
    return s;
}

Sound GlassBreak(uint64_t seed) {
    Noise noise(seed);
    Biquad hp = Biquad::HighPass(2500, 0.7, kRate);
    std::vector<double> tinkles;
    for (int i = 0; i < 14; ++i)
        tinkles.push_back(0.02 + 0.5 * std::abs(noise.White()) * (i / 14.0 + 0.2));
    Sound s = Render(0.8, [&](double t, size_t) {
        double v = hp.Process(noise.White()) * std::exp(-t / 0.06);
        for (size_t i = 0; i < tinkles.size(); ++i) {
            const double dt = t - tinkles[i];
            if (dt > 0)
                v += 0.35 * std::sin(kTwoPi * (3000.0 + 400.0 * double(i)) * dt) *
                     std::exp(-dt / 0.03);
        }
        return float(v);
    });
    engine::synth::FadeOut(s, 0.05);
    engine::synth::Normalize(s, -3.0f);
    return s;
}

Sound BlowOff(uint64_t seed) {
    Noise noise(seed);
    Sound s = Render(0.45, [&](double t, size_t) {
        return float(noise.White() * std::min(1.0, t / 0.01) * std::exp(-t / 0.12));
    });
    Biquad band = Biquad::BandPass(1800, 1.2, kRate);
    for (float& x : s.samples)
        x = band.Process(x);
    engine::synth::FadeOut(s, 0.05);
    engine::synth::Normalize(s, -4.0f);
    return s;
}

Sound TurboWhine() {
    double phase = 0.0;
    Noise noise(9);
    Biquad band = Biquad::BandPass(3000, 6.0, kRate);
    // A whole number of cycles of its wobble, so it loops as it is.
    Sound s = Render(1.0, [&](double t, size_t) {
        phase += kTwoPi * 2200.0 * (1.0 + 0.01 * std::sin(kTwoPi * 3.0 * t)) / kRate;
        return float(0.4 * std::sin(phase) + 0.15 * std::sin(2.0 * phase) +
                     1.5 * band.Process(noise.White()));
    });
    Sound loop = engine::synth::MakeLoop(s, 0.2);
    engine::synth::Normalize(loop, -6.0f);
    return loop;
}

bool MakeVehicleSounds(const bake::BakeContext& context) {
    const fs::path folder = context.out / "Audio" / "Cars";
    fs::create_directories(folder);
    auto write = [&](const std::string& name, const Sound& sound) {
        engine::synth::WriteWav(folder / (name + ".wav"), sound);
    };
    const EngineVoice voices[] = {
        {"Four", {0.0, 0.25, 0.5, 0.75}, 210.0, 2200.0},
        {"Eight", {0.0, 0.09, 0.25, 0.36, 0.5, 0.59, 0.75, 0.86}, 120.0, 1500.0},
        {"Ten", {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 300.0, 3200.0},
    };
    uint64_t seed = 11;
    for (const EngineVoice& voice : voices) {
        write(std::string("Engine") + voice.name + "Low", EngineLoop(voice, 2500, 0.0, seed++));
        write(std::string("Engine") + voice.name + "Mid", EngineLoop(voice, 3700, 0.5, seed++));
        write(std::string("Engine") + voice.name + "High", EngineLoop(voice, 4400, 1.0, seed++));
    }
    write("TurboWhine", TurboWhine());
    write("TurboBlowOff", BlowOff(21));
    write("Boost", NoiseLoop(1.5, 300, 4000, 7.0, 22, false));
    for (int i = 0; i < 3; ++i)
        write("Backfire" + std::to_string(i + 1),
              Hit(0.25, 70.0 + 25.0 * i, 1.2, 0.0, 30 + uint64_t(i)));
    write("GearShift", Hit(0.12, 180.0, 0.25, 900.0, 33));
    write("RollAsphalt", NoiseLoop(1.5, 60, 700, 0.7, 40));
    write("SkidAsphalt", Squeal(1150.0, 41));
    write("RollDirt", NoiseLoop(1.5, 150, 2500, 11.0, 42, false));
    write("SkidDirt", NoiseLoop(1.5, 200, 3500, 4.0, 43, false));
    write("RollGrass", NoiseLoop(1.5, 300, 1800, 2.0, 44));
    write("SkidGrass", NoiseLoop(1.5, 400, 2400, 6.0, 45));
    write("ImpactLight", Hit(0.35, 110.0, 0.5, 650.0, 50));
    write("ImpactHeavy", Hit(0.9, 60.0, 1.6, 420.0, 51));
    write("Scrape", NoiseLoop(1.5, 900, 6000, 13.0, 52, false));
    write("GlassBreak", GlassBreak(53));
    write("KnockLow", Hit(0.2, 90.0, 0.1, 0.0, 54));
    write("KnockMedium", Hit(0.25, 75.0, 0.25, 300.0, 55));
    write("KnockHigh", Hit(0.3, 60.0, 0.5, 260.0, 56));
    return true;
}

const bake::Registrar kRegistrar("vehicle sounds", MakeVehicleSounds);

}  // namespace
