/*
 * Converts between WAV bytes and clips of 16-bit samples. FromWav walks the chunks of the file in
 * order, keeps the format when it meets it, and returns a clip at the first data chunk, so the
 * format must come before the data. LoadWav reads a file and hands its bytes to FromWav, while
 * ToWav writes the reverse with a fixed 44-byte header. Faults in the input leave through one
 * helper that throws AudioClipError, and the constructor checks its arguments again because clips
 * can also be made straight from samples.
 */
#include "engine/audio/AudioClip.h"

#include <optional>

#include "engine/base/Files.h"

namespace eng {

namespace {

// Builds the value from the lowest byte up, so the result does not depend on the machine's byte
// order. The casts through unsigned char keep bytes above 127 from being sign-extended into the
// higher bits. The caller makes sure that four bytes are there from `at`.
std::uint32_t readU32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t readU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

[[noreturn]] void fail(const std::string& name, const std::string& what) {
    throw AudioClipError("sound " + name + ": " + what);
}

Format readFormat(std::string_view chunk, const std::string& name) {
    // The last field read below is the two bytes at offset 14, so 16 bytes are enough and longer
    // chunks are accepted with their tail ignored.
    if (chunk.size() < 16) fail(name, "format chunk too short");
    if (readU16(chunk, 0) != 1) fail(name, "not PCM (format tag " + std::to_string(readU16(chunk, 0)) + ")");
    Format f{readU16(chunk, 2), static_cast<int>(readU32(chunk, 4)), readU16(chunk, 14)};
    if (f.channels != 1 && f.channels != 2)
        fail(name, std::to_string(f.channels) + " channels (1 or 2 only)");
    if (f.bits != 8 && f.bits != 16) fail(name, std::to_string(f.bits) + "-bit samples (8 or 16 only)");
    // The rate is unsigned in the file; one too large for an int turns negative in the cast and is
    // refused here as well.
    if (f.sampleRate <= 0 || f.sampleRate > 384000) fail(name, "sample rate " + std::to_string(f.sampleRate));
    return f;
}

std::vector<std::int16_t> readSamples(std::string_view data, const Format& f) {
    std::vector<std::int16_t> out;
    if (f.bits == 8) {
        // Widening to 16 bits maps byte 0 to -32768, 128 to 0 and 255 to 32512.
        out.reserve(data.size());
        // 8-bit WAV samples are unsigned around 128.
        for (char c : data)
            out.push_back(static_cast<std::int16_t>((static_cast<unsigned char>(c) - 128) * 256));
    } else {
        out.reserve(data.size() / 2);
        // Testing i + 1 leaves out an odd last byte: 5 bytes give 2 samples.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(readU16(data, i)));
    }
    // A dangling half frame at the end is dropped rather than read past.
    out.resize(out.size() - out.size() % static_cast<std::size_t>(f.channels));
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (sampleRate_ <= 0) fail(name_, "sample rate must be above 0");
    if (channels_ != 1 && channels_ != 2) fail(name_, "1 or 2 channels only");
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        fail(name_, "samples are not whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        fail(name, "not a RIFF WAVE file");
    std::optional<Format> format;
    std::size_t at = 12;
    // Each chunk starts with an 8-byte header, four of id and four of size; fewer bytes than that
    // at the end are ignored.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::uint32_t size = readU32(bytes, at + 4);
        at += 8;
        // The loop condition keeps `at` within the bytes, so the subtraction cannot wrap, whereas
        // adding a huge size to `at` could on a 32-bit size_t.
        if (size > bytes.size() - at) {
            // Writers that stream often leave the data size too large; take what is there.
            if (id != "data") fail(name, "chunk '" + std::string(id) + "' runs past the end of the file");
            size = static_cast<std::uint32_t>(bytes.size() - at);
        }
        std::string_view chunk = bytes.substr(at, size);
        if (id == "fmt ") {
            format = readFormat(chunk, name);
        } else if (id == "data") {
            if (!format) fail(name, "data chunk before the format chunk");
            auto samples = readSamples(chunk, *format);
            return std::make_shared<const AudioClip>(std::move(name), format->sampleRate, format->channels,
                                                     std::move(samples));
        }
        // Chunks other than these two are skipped by their size; one of 5 bytes moves the position
        // on by 6.
        at += size + (size & 1u);  // chunks are padded to even sizes
    }
    fail(name, format ? "no data chunk" : "no format chunk");
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    auto bytes = files::readAll(path);
    if (!bytes) throw AudioClipError("sound " + path.string() + ": " + bytes.error());
    const Bytes& b = bytes.value();
    // FromWav knows the clip only by its stem, so the error is thrown again with the full path
    // added.
    try {
        return FromWav(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()),
                       path.stem().string());
    } catch (const AudioClipError& e) {
        throw AudioClipError(std::string(e.what()) + " (" + path.string() + ")");
    }
}

std::string AudioClip::ToWav() const {
    const auto dataSize = static_cast<std::uint32_t>(samples_.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36. A clip of 100 samples stores 236 in a file of 244 bytes.
    putU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, 1);
    putU16(out, static_cast<std::uint16_t>(channels_));
    putU32(out, static_cast<std::uint32_t>(sampleRate_));
    // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    putU32(out, static_cast<std::uint32_t>(sampleRate_ * channels_ * 2));
    putU16(out, static_cast<std::uint16_t>(channels_ * 2));
    putU16(out, 16);
    out += "data";
    putU32(out, dataSize);
    for (std::int16_t s : samples_)
        putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace eng
