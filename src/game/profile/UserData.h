#pragma once
// The player's profile: coins, owned and equipped gear, the records of every mode, the
// attendance streak, the big-target bonus window, the friend and elite settings and named flags.
// Stored whole by the file store under "userData"; one profile is live at a time.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"
#include "game/content/ContentEnums.h"
#include "game/content/ItemOptionData.h"
#include "game/core/VelaAction.h"
#include "game/profile/EliteTargetGameData.h"
#include "game/profile/FriendGameData.h"
#include "game/profile/GameRecordData.h"
#include "game/profile/VelaCost.h"

namespace game {

struct ItemOriginalData;

struct UserData {
    static constexpr int kCurrentVersion = 4;
    static constexpr std::size_t kAttendanceRewardDays = 30;
    // Reaching this balance advances the achievement of that name.
    static constexpr int kMillionaireCoins = 1000000;
    static constexpr const char* kMillionaire = "millionaire";

    double totalPlayTime = 0;  // real seconds played in the foreground, reported with a cloud save
    eng::Protected<int> coinNum = 0;
    VelaAction<int> OnCoinNumChange;  // the new balance, after every write of CoinNum
    std::vector<std::string> purchasedItem;
    std::vector<std::string> currentEquippedItem;  // one per item type when set through EquipItem
    eng::Protected<int> attendanceCount = 0;       // day 1 to 7 of the current streak
    eng::Protected<double> lastAttendanceDate = 0;
    eng::Protected<double> lastAttendanceDatePDT = 0;
    // Entry i: the reward of attendance day i + 1 waits to be collected. Always 30 entries.
    std::vector<eng::Protected<bool>> attRewardGetTable =
        std::vector<eng::Protected<bool>>(kAttendanceRewardDays, false);
    eng::Protected<double> startEnlargerBonusTime = 0;  // OLE dates; 0 = no window
    eng::Protected<double> endEnlargerBonusTime = 0;
    double firstPlayTime = 0;
    // Stored and carried along; nothing in the game advances them.
    int singleGameNum = 0;
    int dualGameNum = 0;
    int huntingGameNum = 0;
    int eliteTargetGameNum = 0;
    GameRecordData recordData;
    FriendGameData friendGameData;
    EliteTargetGameData eliteTargetGameData;
    int version = kCurrentVersion;
    // Named flags, keyed by the protected form of the name (bytes masked for this run only);
    // the stored file holds the plain names.
    struct Flag {
        eng::Protected<std::string> name;
        eng::Protected<int> value;
    };
    std::map<std::string, Flag> flag;

    // ---- Coins and costs (UserData.cpp)

    int CoinNum() const { return coinNum; }
    // A negative balance held now is repaired to 0 instead of taking the new value. Reaching a
    // million advances "millionaire" unless it is complete. Always announces the balance held.
    void CoinNum(int value);
    // Whether the cost can be paid: gold within the balance, free always, dia and notAvailable
    // never. A negative amount cannot be paid.
    bool IsExistCost(const VelaCost& cost) const;
    // Pays the cost; false, changing nothing, when it cannot be paid.
    bool ConsumeCost(const VelaCost& cost);
    // Grants a gold reward (the balance stops at the largest int); any other kind, or a negative
    // amount, does nothing.
    void AddCost(const VelaCost& cost);

    // ---- Equipment (UserDataItems.cpp)

    // The registered item's type; None for an empty or unregistered id.
    static ItemType GetItemTypeFormID(const std::string& id);
    // The first equipped id that is registered and of the type; null when there is none.
    const ItemOriginalData* GetEquippedItem(ItemType type) const;
    // The first equipped id of the type; empty when there is none.
    std::string GetEquipItemFromType(ItemType type) const;
    // Unequips every item of the new item's type, then equips it at the end of the list. Throws
    // std::invalid_argument for an id that is not registered.
    void EquipItem(const std::string& id);
    void RemoveAllEquipItemByType(ItemType type);
    // Each purchase of a consumable arrow adds one copy: using one up takes one copy away.
    void RemoveOnePurchased(const std::string& id);
    // 3 equipped, 2 owned, 0 available to buy, 1 locked behind its unlockReqItem. Throws
    // std::invalid_argument for an id that is not registered.
    int GetCurrentItemState(const std::string& id) const;
    // The sum of the item's options of that kind; 0 for no item.
    static int GetOptionAmount(const ItemOriginalData* item, ItemOptionType kind);
    // The sum over the equipped bow, arrow, quiver, glove, bow string and character.
    ItemOptionData GetFinalItemOptionAmount(ItemOptionType kind) const;

    // ---- Flags, counters, the bonus window, versions (UserData.cpp)

    // -1 for a flag never set.
    int GetFlag(const std::string& id) const;
    void SetFlag(const std::string& id, int num);
    int GetTotalGameNum() const;
    // Whether the big-target window is open now (from 2 seconds before its start to its end).
    // A window that is closed now, expired or not yet valid, is cleared.
    bool IsEnlargerBonusTime();
    // Upgrades an older profile: the friend and elite fields get "bg01" when they have none,
    // and the version becomes the current one.
    void VersionMatch();
};

void describe(eng::TypeBuilder<UserData>& t);

}  // namespace game
