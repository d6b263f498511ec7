#pragma once
// Reading and writing WAV files: PCM of 8, 16, 24 or 32 bits and 32-bit float
// on reading; 16-bit PCM on writing. Errors throw std::runtime_error with the file's name.

#include <filesystem>

#include "engine/audio/synth/Sound.h"

namespace engine::synth {

Sound ReadWav(const std::filesystem::path& file);

/// Samples outside -1..1 are clipped; dither is left to the caller.
void WriteWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace engine::synth
