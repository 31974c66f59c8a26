/*
 * Translates between the content enums and the spellings the JSON files use, in both directions,
 * from one constexpr table per enum. The public overloads and specializations only choose the
 * table; three templates in the unnamed namespace search it or join its names. An enumerator
 * without a row here gets an empty name, cannot be found by name and is absent from the list.
 */
#include "game/content/ContentEnums.h"

#include <cstddef>
#include <utility>

namespace game {

namespace {

// The views point at string literals, so a name handed out stays valid for the whole run.
template <typename E>
using NameEntry = std::pair<E, std::string_view>;

// Row order is the order the joined list shows, here "None, bow, arrow" and so on; the searches do
// not depend on it.
constexpr NameEntry<ItemType> kItemTypes[] = {
    {ItemType::None, "None"},           {ItemType::bow, "bow"},       {ItemType::arrow, "arrow"},
    {ItemType::bowString, "bowString"}, {ItemType::quiver, "quiver"}, {ItemType::glove, "glove"},
    {ItemType::character, "character"},
};

constexpr NameEntry<ItemOptionType> kOptionTypes[] = {
    {ItemOptionType::None, "None"},
    {ItemOptionType::Range, "Range"},
    {ItemOptionType::ShakeDecrease, "ShakeDecrease"},
    {ItemOptionType::WindDecrease, "WindDecrease"},
    {ItemOptionType::BullsShot, "BullsShot"},
    {ItemOptionType::ExtendArrow, "ExtendArrow"},
    {ItemOptionType::AimTimeExtend, "AimTimeExtend"},
};

constexpr NameEntry<MissionType> kMissionTypes[] = {
    {MissionType::None, "None"},
    {MissionType::OverScore, "OverScore"},
    {MissionType::TotalScore, "TotalScore"},
    {MissionType::PointNCount, "PointNCount"},
    {MissionType::PointNSerial, "PointNSerial"},
    {MissionType::OverNCount, "OverNCount"},
    {MissionType::OverNSerial, "OverNSerial"},
    {MissionType::BullsNCount, "BullsNCount"},
    {MissionType::BullsNSerial, "BullsNSerial"},
};

constexpr NameEntry<UnlockType> kUnlockTypes[] = {
    {UnlockType::NoLock, "NoLock"},
    {UnlockType::TotalKillNum, "TotalKillNum"},
    {UnlockType::TotalRebirthNum, "TotalRebirthNum"},
    {UnlockType::TotalTowerClearNum, "TotalTowerClearNum"},
    {UnlockType::TotalKill_0_Num, "TotalKill_0_Num"},
    {UnlockType::TotalKill_1_Num, "TotalKill_1_Num"},
    {UnlockType::TotalKill_2_Num, "TotalKill_2_Num"},
    {UnlockType::TotalKill_3_Num, "TotalKill_3_Num"},
};

// Taking the array by reference lets N be deduced, so a table can grow without a size to update.
template <typename E, std::size_t N>
std::string_view nameOf(const NameEntry<E> (&table)[N], E v) {
    for (const auto& [value, name] : table)
        if (value == v) return name;
    // Reached when a number was cast to the enum without matching a row.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const NameEntry<E> (&table)[N], std::string_view n) {
    // The comparison is exact: "bow" gives ItemType::bow, while "Bow" or " bow" runs through to
    // nullopt.
    for (const auto& [value, name] : table)
        if (name == n) return value;
    return std::nullopt;
}

template <typename E, std::size_t N>
std::string listOf(const NameEntry<E> (&table)[N]) {
    std::string out;
    for (const auto& entry : table) {
        // The separator goes before every name but the first, which leaves no trailing comma.
        if (!out.empty()) out += ", ";
        out += entry.second;
    }
    return out;
}

}  // namespace

std::string_view EnumName(ItemType v) {
    return nameOf(kItemTypes, v);
}
std::string_view EnumName(ItemOptionType v) {
    return nameOf(kOptionTypes, v);
}
std::string_view EnumName(MissionType v) {
    return nameOf(kMissionTypes, v);
}
std::string_view EnumName(UnlockType v) {
    return nameOf(kUnlockTypes, v);
}

// The enum appears only in the return type, so it cannot be deduced; callers name it, and each
// enum needs its own specialization.
template <>
std::optional<ItemType> EnumFromName<ItemType>(std::string_view name) {
    return valueOf(kItemTypes, name);
}
template <>
std::optional<ItemOptionType> EnumFromName<ItemOptionType>(std::string_view name) {
    return valueOf(kOptionTypes, name);
}
template <>
std::optional<MissionType> EnumFromName<MissionType>(std::string_view name) {
    return valueOf(kMissionTypes, name);
}
template <>
std::optional<UnlockType> EnumFromName<UnlockType>(std::string_view name) {
    return valueOf(kUnlockTypes, name);
}

template <>
std::string EnumNameList<ItemType>() {
    return listOf(kItemTypes);
}
template <>
std::string EnumNameList<ItemOptionType>() {
    return listOf(kOptionTypes);
}
template <>
std::string EnumNameList<MissionType>() {
    return listOf(kMissionTypes);
}
template <>
std::string EnumNameList<UnlockType>() {
    return listOf(kUnlockTypes);
}

}  // namespace game
