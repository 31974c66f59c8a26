/*
 * Scrambles numbers and restores them. A value is first viewed as unsigned bits of its own width,
 * then mixed with the process's keys; restoring runs the same path backwards. The 32-bit keys
 * serve int and float, the 64-bit ones double.
 */
#include <bit>
#include <cstring>
#include <random>

#include "game/core/VelaUtility.h"

namespace game {

namespace {
// XOR with a key, rotate, add a second key: each step undoes exactly, and a stored value says
// nothing about the plain one without the keys of this run.
struct Keys {
    std::uint32_t xor32, add32;
    std::uint64_t xor64, add64;
};

const Keys& keys() {
    // Drawn on first use and fixed from then on; a value scrambled under other keys could not be
    // restored.
    static const Keys k = [] {
        std::random_device rd;
        auto draw64 = [&] { return (std::uint64_t{rd()} << 32) ^ rd(); };
        return Keys{rd(), rd(), draw64(), draw64()};
    }();
    return k;
}

std::uint32_t scramble(std::uint32_t v) {
    // Unsigned addition wraps, so no value overflows. With keys 1 and 3, the value 5 becomes 4,
    // then 8192 after the rotation, then 8195.
    return std::rotl(v ^ keys().xor32, 11) + keys().add32;
}
std::uint32_t unscramble(std::uint32_t v) {
    // The steps are undone in reverse order and by the same rotation count: 8195 goes to 8192, 4
    // and 5. Change this and scramble together.
    return std::rotr(v - keys().add32, 11) ^ keys().xor32;
}
std::uint64_t scramble(std::uint64_t v) {
    return std::rotl(v ^ keys().xor64, 23) + keys().add64;
}
std::uint64_t unscramble(std::uint64_t v) {
    return std::rotr(v - keys().add64, 23) ^ keys().xor64;
}

template <typename To, typename From>
To bitsOf(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    // Copying the bytes keeps the exact bit pattern and avoids reading an object through a pointer
    // of another type.
    std::memcpy(&to, &from, sizeof to);
    return to;
}
}  // namespace

int VelaUtility::encryptInt(int value) {
    return bitsOf<int>(scramble(bitsOf<std::uint32_t>(value)));
}
int VelaUtility::decryptInt(int scrambled) {
    return bitsOf<int>(unscramble(bitsOf<std::uint32_t>(scrambled)));
}
std::uint32_t VelaUtility::encryptFloat(float value) {
    return scramble(bitsOf<std::uint32_t>(value));
}
float VelaUtility::decryptFloat(std::uint32_t scrambled) {
    return bitsOf<float>(unscramble(scrambled));
}
std::uint64_t VelaUtility::encryptDouble(double value) {
    return scramble(bitsOf<std::uint64_t>(value));
}
double VelaUtility::decryptDouble(std::uint64_t scrambled) {
    return bitsOf<double>(unscramble(scrambled));
}

}  // namespace game
