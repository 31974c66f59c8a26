// Sound clips are WAV files of the data folder, or of a player's mod folder: any bytes at all.
// The reader must turn them into a clip or an AudioClipError. A clip it gives must be a whole
// number of frames, no more samples than the file had bytes, and must read back the same after
// being written out again; the file form (LoadWav) must give the same clip as the bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ScratchFiles.h"
#include "engine/audio/AudioClip.h"

namespace {

bool sameClip(const eng::AudioClip& a, const eng::AudioClip& b) {
    return a.sampleRate() == b.sampleRate() && a.channels() == b.channels() && a.samples() == b.samples();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const eng::AudioClip> clip;
    try {
        clip = eng::AudioClip::FromWav(bytes, "fuzz");
    } catch (const eng::AudioClipError&) {
    }

    const auto file = fuzz_files::scratchDir("wav") / "fuzz.wav";
    fuzz_files::writeFile(file, data, size);
    std::shared_ptr<const eng::AudioClip> loaded;
    try {
        loaded = eng::AudioClip::LoadWav(file);
    } catch (const eng::AudioClipError&) {
    }
    if (static_cast<bool>(clip) != static_cast<bool>(loaded)) std::abort();
    if (!clip) return 0;
    if (!sameClip(*clip, *loaded) || loaded->name() != "fuzz") std::abort();

    if (clip->channels() != 1 && clip->channels() != 2) std::abort();
    if (clip->sampleRate() <= 0 || clip->samples().size() % static_cast<std::size_t>(clip->channels()) != 0)
        std::abort();
    if (clip->samples().size() > size) std::abort();
    if (!sameClip(*clip, *eng::AudioClip::FromWav(clip->ToWav(), "again"))) std::abort();
    return 0;
}
