/*
 * Computes sale prices and renders costs as rich text. Both ToString forms prepare the amount's
 * text and leave colour, unit and fixed wording to costText.
 */
#include "game/profile/VelaCost.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/core/VelaUtility.h"

namespace game {

namespace {

// The amount, prefix and postfix appear only for dia and gold; the other kinds show fixed words.
std::string costText(const VelaCost& cost, const std::string& amount, const std::string& prefix,
                     const std::string& postfix) {
    switch (cost.type) {
        case VelaCostType::dia:
            return "<color=#00ffdd>" + prefix + amount + " D" + postfix + "</color>";
        case VelaCostType::gold:
            return "<color=#ffdd00>" + prefix + amount + " G" + postfix + "</color>";
        case VelaCostType::free:
            return "Free";
        case VelaCostType::notAvailable:
            return "Not available";
    }
    return "";
}

}  // namespace

VelaCost VelaCost::GetSaleCost(float p) const {
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(p >= 0.0f && p <= 1.0f))
        throw std::invalid_argument("sale share " + std::to_string(p) + " is outside 0 to 1");
    // p comes as a float: 0.2f is a little above 0.2, which must not turn 800 into 801.
    double exact = (1.0 - static_cast<double>(p)) * amount.get();
    // A product within a millionth of a whole number is taken as that number. For 0.7f of 1000,
    // exact is about 300.00001 and gives 300, where ceil alone would give 301; 0.25 off 99 is
    // 74.25 and becomes 75.
    double whole = std::round(exact);
    double price =
        std::fabs(exact - whole) <= 1e-6 * std::max(1.0, std::fabs(exact)) ? whole : std::ceil(exact);
    return VelaCost(type, static_cast<int>(price));
}

std::string VelaCost::ToString(const std::string& prefix, const std::string& postfix) const {
    return costText(*this, std::to_string(amount.get()), prefix, postfix);
}

std::string VelaCost::ToString(int limitCost, const std::string& prefix, const std::string& postfix) const {
    int value = amount;
    // An amount equal to limitCost is still written in full.
    std::string text = value > limitCost ? VelaUtility::intToSimple(value, true) : std::to_string(value);
    return costText(*this, text, prefix, postfix);
}

}  // namespace game
