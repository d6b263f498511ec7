/*
 * Converts between WAV files and Sound's interleaved floats. ReadWav loads the whole file, walks
 * its chunks to collect the format fields and the position of the samples, and checks and decodes
 * them only after the walk, so the format and data chunks may come in either order. WriteWav
 * builds the complete file in a string before it opens the target. Integers are put together and
 * taken apart byte by byte, low byte first, whatever the byte order of the machine.
 */
#include "engine/audio/synth/Wav.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace engine::synth {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
}

// Integer samples are divided by half their range, so full negative scale is exactly -1 and full
// positive scale falls just short of 1. 8-bit samples are unsigned around 128: byte 0 gives -1,
// byte 255 gives 127/128.
float Sample(const unsigned char* p, uint16_t format, int bits) {
    if (format == kFormatFloat) {
        float value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    switch (bits) {
        case 8:
            return (p[0] - 128) / 128.0f;
        case 16:
            return int16_t(U16(p)) / 32768.0f;
        // The three bytes go into the top of a 32-bit word, so that the shift back down copies the
        // sign: FF FF FF becomes FFFFFF00, then -1.
        case 24: {
            const int32_t value =
                int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
            return float(value) / 8388608.0f;
        }
        // Only 32-bit PCM gets here, because ReadWav rejects other depths before decoding.
        default:
            return float(int32_t(U32(p))) / 2147483648.0f;
    }
}

void Put16(std::string& out, uint16_t v) {
    out += char(v & 0xff), out += char(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}

}  // namespace

Sound ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "cannot be read");
    const std::string data{std::istreambuf_iterator<char>(in), {}};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
        Fail(file, "not a WAV file");
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const unsigned char* samples = nullptr;
    size_t sampleBytes = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        const std::string id = data.substr(at, 4);
        const size_t size = U32(bytes + at + 4);
        const size_t body = at + 8;
        // A data chunk may claim more bytes than the file holds; it is cut to what is there, while
        // another chunk that does so is an error.
        if (body + size > data.size() && id != "data")
            Fail(file, "chunk " + id + " runs past the end");
        if (id == "fmt ") {
            if (size < 16) Fail(file, "format chunk too short");
            format = U16(bytes + body);
            channels = U16(bytes + body + 2);
            rate = U32(bytes + body + 4);
            bits = U16(bytes + body + 14);
            // The extensible format keeps the real format code in the first two bytes of its
            // sub-format field, at offset 24, hence the need for 26 bytes.
            if (format == kFormatExtensible && size >= 26) format = U16(bytes + body + 24);
        } else if (id == "data") {
            samples = bytes + body;
            sampleBytes = std::min(size, data.size() - body);
        }
        // Chunks are padded to an even length that their size leaves out: a body of 5 bytes moves
        // on by 6.
        at = body + size + (size & 1);
    }
    if (!samples) Fail(file, "no data chunk");
    if (channels == 0 || rate == 0) Fail(file, "no format chunk");
    const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!pcm && !(format == kFormatFloat && bits == 32)) {
        Fail(file, fmt::format("unsupported sample format {} with {} bits", format, bits));
    }
    Sound sound;
    sound.sampleRate = int(rate);
    sound.channels = channels;
    const size_t step = bits / 8;
    // Whole frames only: 11 bytes of 16-bit stereo hold 5 samples, rounded down to 4.
    const size_t count = sampleBytes / step / channels * channels;
    sound.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        sound.samples[i] = Sample(samples + i * step, format, int(bits));
    }
    return sound;
}

void WriteWav(const std::filesystem::path& file, const Sound& sound) {
    if (sound.channels <= 0 || sound.sampleRate <= 0) Fail(file, "sound has no format");
    std::string out;
    const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    out += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, uint16_t(sound.channels));
    Put32(out, uint32_t(sound.sampleRate));
    Put32(out, uint32_t(sound.sampleRate * sound.channels * 2));
    Put16(out, uint16_t(sound.channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : sound.samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 within int16_t, where 32768 would not fit.
        Put16(out, uint16_t(int16_t(std::lround(clipped * 32767))));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), std::streamsize(out.size()));
    // Flushing first lets this one check catch a failed open, write or flush.
    if (!stream.flush()) Fail(file, "cannot be written");
}

}  // namespace engine::synth
