#pragma once
// A sound held in memory as signed 16-bit samples, channels interleaved. Clips come from WAV
// files (PCM, 8 or 16 bits, mono or stereo) or from samples made in code.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A WAV file that cannot be read; the message names the file and what was wrong.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
public:
    // Throws AudioClipError for a rate of 0, channels other than 1 or 2, or a sample count
    // that is not a whole number of frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Throws AudioClipError naming `name` and the fault.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes, std::string name);
    // Named by the file name without its extension.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);

    // The clip as a 16-bit PCM WAV file.
    std::string ToWav() const;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace eng
