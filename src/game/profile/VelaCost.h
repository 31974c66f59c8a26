#pragma once
// A price or a reward: a currency kind and an amount. Only gold (the coins) has a balance in
// the profile; a dia price can be shown but never paid.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/base/Protected.h"

namespace game {

enum class VelaCostType : int { dia = 0, gold = 1, free = 100, notAvailable = 101 };

inline std::string_view VelaCostTypeName(VelaCostType type) {
    switch (type) {
        case VelaCostType::dia:
            return "dia";
        case VelaCostType::gold:
            return "gold";
        case VelaCostType::free:
            return "free";
        case VelaCostType::notAvailable:
            return "notAvailable";
    }
    return "";
}

inline std::optional<VelaCostType> VelaCostTypeFromName(std::string_view name) {
    for (VelaCostType t :
         {VelaCostType::dia, VelaCostType::gold, VelaCostType::free, VelaCostType::notAvailable})
        if (VelaCostTypeName(t) == name) return t;
    return std::nullopt;
}

struct VelaCost {
    VelaCostType type = VelaCostType::gold;
    eng::Protected<int> amount = 0;

    VelaCost() = default;
    VelaCost(VelaCostType cType, int amt) : type(cType), amount(amt) {}

    // The JSON form {"type": "gold", "amount": 100}. Throws DataError naming the bad part;
    // a negative amount is refused, since paying it would add coins.
    static VelaCost fromJson(const nlohmann::json& j) {
        if (!j.is_object()) throw eng::DataError("expected a cost object {\"type\": ..., \"amount\": ...}");
        auto type = j.find("type");
        if (type == j.end() || !type->is_string())
            throw eng::DataError("'type': expected one of dia, gold, free, notAvailable");
        auto kind = VelaCostTypeFromName(type->get<std::string>());
        if (!kind)
            throw eng::DataError("'type': unknown cost type '" + type->get<std::string>() +
                                 "' (expected dia, gold, free, notAvailable)");
        auto amount = j.find("amount");
        if (amount == j.end() || !amount->is_number_integer())
            throw eng::DataError("'amount': expected a whole number");
        auto value = amount->get<long long>();
        if (value < 0 || value > 2000000000)
            throw eng::DataError("'amount': " + std::to_string(value) + " is outside 0 to 2000000000");
        for (const auto& item : j.items())
            if (item.key() != "type" && item.key() != "amount")
                throw eng::DataError("'" + item.key() + "': unknown field of a cost");
        return VelaCost(*kind, static_cast<int>(value));
    }

    nlohmann::json toJson() const {
        return {{"type", std::string(VelaCostTypeName(type))}, {"amount", amount.get()}};
    }

    // ---- VelaCost.cpp

    // The same kind at (1 - p) times the amount, rounded up (float noise in p does not push an
    // exact product up by one). Throws std::invalid_argument unless 0 <= p <= 1.
    VelaCost GetSaleCost(float p) const;
    // Rich text: dia "<color=#00ffdd>{prefix}{amount} D{postfix}</color>", gold the same in
    // #ffdd00 with " G", free "Free", notAvailable "Not available".
    std::string ToString(const std::string& prefix, const std::string& postfix) const;
    // The same, with a dia or gold amount above limitCost in the short form ("1.5K").
    std::string ToString(int limitCost, const std::string& prefix, const std::string& postfix) const;
};

}  // namespace game
