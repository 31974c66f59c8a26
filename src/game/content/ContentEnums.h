#pragma once
// The kinds the content tables are made of, with the names the JSON files use for them.
// The numbers are part of the saved data and of the content files' meaning: never renumber.

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class ItemType : int {
    None = 0,
    bow = 100,
    arrow = 200,
    bowString = 300,
    quiver = 400,
    glove = 500,
    character = 600,
};

enum class ItemOptionType : int {
    None = 0,
    Range = 100,
    ShakeDecrease = 200,
    WindDecrease = 300,
    BullsShot = 400,
    ExtendArrow = 500,
    AimTimeExtend = 600,
};

enum class MissionType : int {
    None = 0,
    OverScore = 10,
    TotalScore = 11,
    PointNCount = 100,
    PointNSerial = 200,
    OverNCount = 300,
    OverNSerial = 400,
    BullsNCount = 500,
    BullsNSerial = 600,
};

enum class UnlockType : int {
    NoLock = 0,
    TotalKillNum = 1,
    TotalRebirthNum = 2,
    TotalTowerClearNum = 3,
    TotalKill_0_Num = 4,
    TotalKill_1_Num = 5,
    TotalKill_2_Num = 6,
    TotalKill_3_Num = 7,
};

// The name of a value as written in the content files ("bow", "Range", ...); empty for a
// number that is no value of the enum.
std::string_view EnumName(ItemType v);
std::string_view EnumName(ItemOptionType v);
std::string_view EnumName(MissionType v);
std::string_view EnumName(UnlockType v);

// The value of a name; nullopt for a name that is none of them (names are case-sensitive).
template <typename E>
std::optional<E> EnumFromName(std::string_view name);
template <>
std::optional<ItemType> EnumFromName<ItemType>(std::string_view name);
template <>
std::optional<ItemOptionType> EnumFromName<ItemOptionType>(std::string_view name);
template <>
std::optional<MissionType> EnumFromName<MissionType>(std::string_view name);
template <>
std::optional<UnlockType> EnumFromName<UnlockType>(std::string_view name);

// "a, b, c": every name of the enum, for error messages.
template <typename E>
std::string EnumNameList();
template <>
std::string EnumNameList<ItemType>();
template <>
std::string EnumNameList<ItemOptionType>();
template <>
std::string EnumNameList<MissionType>();
template <>
std::string EnumNameList<UnlockType>();

}  // namespace game
