// make_sounds <folder>: writes the game's sound effects and music loop as 16-bit WAV files,
// synthesized here so no recorded audio is shipped or committed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"

namespace {

// Samples per second; the helpers turn seconds into sample indices with it, cutting fractions:
// 0.45 s gives 9922 samples.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Fixes the length of a sound: addTone and addNoise mix into this buffer and drop whatever would
// run past its end.
Signal silence(double seconds) {
    return Signal(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// A tone gliding from f0 to f1 Hz, with an exponential decay of `decay` per second.
void addTone(Signal& s, double at, double seconds, double f0, double f1, double gain, double decay,
             bool square = false) {
    // The phase is summed sample by sample because the frequency moves; taking sin(2*pi*f*t) with
    // the moving f would make the pitch glide twice as far.
    double phase = 0;
    auto start = static_cast<std::size_t>(at * kRate);
    auto n = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * kPi * f / kRate;
        // A square wave is stronger than a sine of the same peak; at 0.6 its RMS is 0.6 against
        // the sine's 0.71.
        double wave = square ? (std::sin(phase) > 0 ? 0.6 : -0.6) : std::sin(phase);
        // Rises from 0 to 1 over the first 88 samples or so (0.004 * 22050).
        double attack = std::min(1.0, t / 0.004);  // no click at the start
        // Added, not assigned, so sounds can overlap. With a decay of 14, a tone is down to about
        // 1.5% after 0.3 s.
        s[start + i] += wave * gain * attack * std::exp(-decay * t);
    }
}

// Noise through a one-pole low-pass (smoothing 0..1: higher is duller).
void addNoise(Signal& s, double at, double seconds, double gain, double decay, double smoothing,
              std::uint32_t seed) {
    std::uint32_t x = seed;
    double y = 0;
    auto start = static_cast<std::size_t>(at * kRate);
    auto n = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        // A linear congruential step; unsigned overflow wraps by definition, so a given seed
        // yields the same noise on every run.
        x = x * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator, and scales the other 24
        // to the range from -1 to just below 1.
        double white = static_cast<double>(x >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        // At a smoothing of 0.85 a new sample counts for only 15%, which dulls the noise and also
        // makes it quieter.
        y = smoothing * y + (1 - smoothing) * white;
        double t = static_cast<double>(i) / kRate;
        s[start + i] += y * gain * std::exp(-decay * t);
    }
}

eng::AudioClip toClip(const std::string& name, const Signal& s) {
    std::vector<std::int16_t> samples;
    samples.reserve(s.size());
    for (double v : s)
        samples.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000));
    return eng::AudioClip(name, kRate, 1, std::move(samples));
}

// One sound: the name becomes the file name, and make renders the samples when main asks for them.
struct Recipe {
    const char* name;
    std::function<Signal()> make;
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"shot",  // bow release: string twang and a whoosh
         [] {
             Signal s = silence(0.45);
             addTone(s, 0, 0.3, 180, 120, 0.5, 14);
             addNoise(s, 0, 0.45, 0.35, 7, 0.6, 7);
             return s;
         }},
        {"hit",  // arrow into the target: a dull thock
         [] {
             Signal s = silence(0.3);
             addTone(s, 0, 0.25, 140, 70, 0.8, 18);
             addNoise(s, 0, 0.08, 0.5, 40, 0.5, 11);
             return s;
         }},
        {"hitGround",
         [] {
             Signal s = silence(0.3);
             addNoise(s, 0, 0.3, 0.7, 16, 0.85, 13);
             return s;
         }},
        {"hitWall",
         [] {
             Signal s = silence(0.35);
             addTone(s, 0, 0.3, 420, 380, 0.4, 20);
             addNoise(s, 0, 0.1, 0.5, 35, 0.3, 17);
             return s;
         }},
        {"canHit",  // tin clatter: three bright knocks
         [] {
             Signal s = silence(0.6);
             // The knocks start at 0, 0.12 and 0.24 s, each lower than the last: the main tone
             // begins at 1250, 1160 and 1070 Hz. The last ends at 0.54 s, inside the 0.6 s buffer.
             for (int k = 0; k < 3; ++k) {
                 addTone(s, 0.12 * k, 0.3, 1250.0 - 90 * k, 1180.0 - 90 * k, 0.35, 22);
                 addTone(s, 0.12 * k, 0.3, 2630.0 - 70 * k, 2600.0 - 70 * k, 0.2, 28);
                 // The seed moves with k, so the three knocks do not repeat the same noise.
                 addNoise(s, 0.12 * k, 0.05, 0.3, 60, 0.2, 19u + static_cast<std::uint32_t>(k));
             }
             return s;
         }},
        {"coin",
         [] {
             Signal s = silence(0.45);
             addTone(s, 0, 0.1, 988, 988, 0.4, 4, true);
             // Starts 0.02 s before the first note ends, and its 0.37 s run exactly to the end of
             // the buffer.
             addTone(s, 0.08, 0.37, 1319, 1319, 0.4, 6, true);
             return s;
         }},
        {"pop",  // a pop-up opening
         [] {
             Signal s = silence(0.09);
             addTone(s, 0, 0.09, 900, 500, 0.6, 45);
             return s;
         }},
        {"click",  // a button press: shorter and brighter than the pop
         [] {
             Signal s = silence(0.12);
             addTone(s, 0, 0.12, 1800, 1500, 0.45, 60);
             addNoise(s, 0, 0.015, 0.25, 200, 0.3, 29);
             return s;
         }},
        {"ten",
         [] {
             Signal s = silence(0.7);
             // A rising G major chord (G5, B5, D6, G6). The last note starts at 0.27 s and ends at
             // 0.62, so a longer step or note needs a longer buffer.
             const double notes[] = {784, 988, 1175, 1568};
             for (int k = 0; k < 4; ++k)
                 addTone(s, 0.09 * k, 0.35, notes[k], notes[k], 0.3, 7);
             return s;
         }},
        {"levelUp",
         [] {
             Signal s = silence(0.9);
             // A rising C major chord (C5, E5, G5, C6), its last note ending at 0.81 of 0.9 s.
             const double notes[] = {523, 659, 784, 1047};
             for (int k = 0; k < 4; ++k)
                 addTone(s, 0.12 * k, 0.45, notes[k], notes[k], 0.3, 5, true);
             return s;
         }},
        {"zoom",
         [] {
             Signal s = silence(0.4);
             addNoise(s, 0, 0.4, 0.4, 3, 0.9, 23);
             addTone(s, 0, 0.4, 300, 900, 0.15, 3);
             return s;
         }},
        {"shake",
         [] {
             Signal s = silence(0.3);
             addTone(s, 0, 0.3, 90, 60, 0.5, 8, true);
             return s;
         }},
        {"add1",
         [] {
             Signal s = silence(0.3);
             addTone(s, 0, 0.12, 660, 660, 0.35, 8, true);
             addTone(s, 0.1, 0.2, 880, 880, 0.35, 8, true);
             return s;
         }},
        {"bgm",  // a cheerful four-bar loop in C major, 120 beats a minute
         [] {
             const double beat = 0.5;
             // Sixteen beats of half a second make 8 s. Both layers must fill them: 8 bass notes
             // of two beats, 16 tune notes of one.
             Signal s = silence(16 * beat);
             const double bass[] = {131, 131, 175, 175, 196, 196, 131, 131};
             // A 0 is a rest, which the loop below skips; here it leaves the last beat to the
             // bass.
             const double tune[] = {523, 659, 784, 659, 698, 880, 784, 659,
                                    587, 784, 988, 784, 523, 659, 523, 0};
             for (int k = 0; k < 8; ++k)
                 addTone(s, 2 * beat * k, 2 * beat, bass[k], bass[k], 0.25, 1.5);
             for (int k = 0; k < 16; ++k)
                 if (tune[k] > 0) addTone(s, beat * k, beat, tune[k], tune[k], 0.16, 3, true);
             return s;
         }},
    };
    return all;
}

}  // namespace

// Renders the recipes in order and writes each as <name>.wav. Exits 2 on wrong arguments and 1 at
// the first write that fails, leaving the files already written in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds <folder>\n";
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    // This overload reports through ec instead of throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(dir, ec);
    for (const Recipe& r : recipes()) {
        std::string wav = toClip(r.name, r.make()).ToWav();
        auto written = eng::files::writeAtomic(dir / (std::string(r.name) + ".wav"), eng::asBytes(wav));
        if (!written) {
            std::cerr << "make_sounds: " << written.error() << "\n";
            return 1;
        }
    }
    return 0;
}
