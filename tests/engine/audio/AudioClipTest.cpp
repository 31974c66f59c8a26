/*
 * Builds small WAV files byte by byte in memory and checks how they turn into 16-bit samples. The
 * good files cover the sample formats and a round trip through ToWav and a file on disk. The
 * broken ones are made by giving the builder unsupported format fields or by cutting or writing
 * the bytes by hand, and each must fail with a message naming both the fault and the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"

using namespace std::string_literals;

namespace {

// A WAV file with the given format fields and raw data bytes.
std::string wav(int tag, int channels, int rate, int bits, const std::string& data) {
    // WAV numbers are little-endian, so the low byte goes first whatever the machine's own byte
    // order.
    auto u32 = [](std::uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    auto u16 = [](int v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    };
    // Sixteen bytes in fixed order: tag, channels, rate, bytes per second, bytes per frame, bits
    // per sample.
    std::string fmt = u16(tag) + u16(channels) + u32(static_cast<std::uint32_t>(rate)) +
                      u32(static_cast<std::uint32_t>(rate * channels * bits / 8)) + u16(channels * bits / 8) +
                      u16(bits);
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" +
                       u32(static_cast<std::uint32_t>(data.size())) + data;
    // The RIFF size counts only what follows it. With this layout the data size sits at offset 40
    // and the samples begin at 44, offsets that later tests rely on.
    return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(AudioClip, ReadsEightAndSixteenBitMonoAndStereo) {
    // 8-bit: unsigned around 128. Two mono frames.
    auto mono8 = eng::AudioClip::FromWav(wav(1, 1, 8000, 8, std::string{'\x80', '\xff'}), "m8");
    // 0x80 is 128, the silent middle, and gives 0; 0xff is 127 above it and is scaled by 256 to
    // 32512.
    EXPECT_EQ(mono8->samples(), (std::vector<std::int16_t>{0, 127 * 256}));
    // 16-bit stereo: one frame of left 1, right -2, then one of 0x7fff, -0x8000.
    auto st16 =
        eng::AudioClip::FromWav(wav(1, 2, 4, 16, std::string("\x01\x00\xfe\xff\xff\x7f\x00\x80", 8)), "s16");
    EXPECT_EQ(st16->channels(), 2);
    EXPECT_EQ(st16->frames(), 2u);
    EXPECT_EQ(st16->samples(), (std::vector<std::int16_t>{1, -2, 32767, -32768}));
    // Length counts frames, not samples: 2 frames at 4 a second is 0.5 s.
    EXPECT_FLOAT_EQ(st16->length(), 0.5f);
}

TEST(AudioClip, WrittenFileReadsBackTheSame) {
    eng::AudioClip clip("tone", 22050, 2, {1, 2, 3, 4, -5, -6});
    auto back = eng::AudioClip::FromWav(clip.ToWav(), "tone");
    EXPECT_EQ(back->sampleRate(), 22050);
    EXPECT_EQ(back->samples(), clip.samples());

    auto dir = std::filesystem::temp_directory_path() / "audio_clip_test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(dir / "tone.wav", std::ios::binary) << clip.ToWav();
    EXPECT_EQ(eng::AudioClip::LoadWav(dir / "tone.wav")->frames(), 3u);
    std::filesystem::remove_all(dir);
}

TEST(AudioClip, BrokenFilesAreClearErrors) {
    const std::string good = wav(1, 1, 8000, 16, std::string(4, '\0'));
    struct Case {
        std::string bytes;
        std::string says;
    };
    // The cuts follow the layout: the format chunk's body fills bytes 20 to 35, so 30 bytes break
    // it off midway and 36 end just after it. The s suffix keeps the zero bytes that would
    // otherwise end the literal.
    const Case cases[] = {
        {"", "not a RIFF WAVE file"},
        {"RIFF\x04\0\0\0AVI "s, "not a RIFF WAVE file"},
        {wav(3, 1, 8000, 32, "abcd"), "not PCM"},
        {wav(1, 1, 8000, 24, "abc"), "24-bit"},
        {wav(1, 6, 8000, 16, std::string(12, '\0')), "6 channels"},
        {wav(1, 1, 0, 16, "ab"), "sample rate 0"},
        {good.substr(0, 30), "chunk 'fmt ' runs past the end"},
        {good.substr(0, 36), "no data chunk"},
        {"RIFF\x04\0\0\0WAVE"s, "no format chunk"},
        {"RIFF\x0c\0\0\0WAVEdata\0\0\0\0"s, "data chunk before the format chunk"},
    };
    for (const Case& c : cases) {
        try {
            eng::AudioClip::FromWav(c.bytes, "bad.wav");
            // Reports the case without leaving the loop, so the remaining ones still run.
            ADD_FAILURE() << "accepted a file that should say " << c.says;
        } catch (const eng::AudioClipError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.wav"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(eng::AudioClip::LoadWav("/nonexistent/none.wav"), eng::AudioClipError);
}

TEST(AudioClip, DataSizeTooLargeTakesWhatIsThere) {
    // Streaming writers leave the data size at its maximum; the samples present still play.
    std::string file = wav(1, 1, 8000, 16, std::string("\x01\x00\x02\x00\x03", 5));
    // Overwrites the data size with 0x7fffffff. Of the five bytes present, the last is half a
    // sample and is dropped.
    file.replace(40, 4, "\xff\xff\xff\x7f");
    EXPECT_EQ(eng::AudioClip::FromWav(file, "long")->samples(), (std::vector<std::int16_t>{1, 2}));
}

}  // namespace
