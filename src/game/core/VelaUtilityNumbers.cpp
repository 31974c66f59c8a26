/*
 * Turns numbers into short or ordinal texts and does the wrap-around and interpolation arithmetic.
 * Both ordinal forms, plain and coloured, take their ending from one helper, so they agree on it.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"
#include "game/core/VelaUtility.h"

namespace game {

std::string VelaUtility::intToSimple(double num, bool capital) {
    struct Scale {
        double size;
        const char* upper;
        const char* lower;
    };
    static constexpr Scale scales[] = {{1e12, "TR", "tr"}, {1e9, "B", "b"}, {1e6, "M", "m"}, {1e3, "K", "k"}};
    // The scales run from largest to smallest, so the first one reached is the right one. Negative
    // numbers reach none and take the plain one-decimal form below.
    for (const auto& s : scales) {
        if (num >= s.size) {
            float quotient = static_cast<float>(num) / static_cast<float>(s.size);
            return eng::format::number(quotient, "0.#") + (capital ? s.upper : s.lower);
        }
    }
    return eng::format::number(num, "0.0");
}

namespace {
const char* ordinalSuffix(int num, bool upper) {
    switch (num) {
        case 1:
            return upper ? "ST" : "st";
        case 2:
            return upper ? "ND" : "nd";
        case 3:
            return upper ? "RD" : "rd";
        default:
            return upper ? "TH" : "th";
    }
}
}  // namespace

std::string VelaUtility::getNumberSeqString(int num, bool highWord) {
    return std::to_string(num) + ordinalSuffix(num, highWord);
}

std::string VelaUtility::numberToOrdinary(int num, bool capital) {
    return getNumberSeqString(num, capital);
}

std::string VelaUtility::numberToOrdinary(int num, const std::string& color1, const std::string& color2,
                                          bool capital) {
    return eng::format::composite(
        "<color={0}>{1}</color><color={2}>{3}</color>",
        {color1, eng::format::number(num, "N0"), color2, std::string(ordinalSuffix(num, capital))});
}

int VelaUtility::CircularModInt(int x, int m) {
    if (m <= 0)
        throw std::invalid_argument("CircularModInt: the modulus must be positive, got " + std::to_string(m));
    // The remainder takes the sign of x, so a negative one is lifted by m: -1 modulo 5 gives -1,
    // then 4.
    int r = x % m;
    return r < 0 ? r + m : r;
}

float VelaUtility::InverseLerpDouble(double start, double end, double current, bool onlyRightDirection,
                                     bool clamp1) {
    // Equal ends would divide by zero below.
    if (start == end) return 1.0f;
    // Swapping changes which end counts as 0: from 10 to 0, a current of 2 gives 0.8 without the
    // swap and 0.2 with it.
    if (onlyRightDirection && start > end) std::swap(start, end);
    double t = (current - start) / (end - start);
    if (clamp1) t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(t);
}

}  // namespace game
