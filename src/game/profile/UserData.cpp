/*
 * Keeps the coin balance, the named flags, the bonus window and the stored form of the profile.
 * Payments and rewards both end in the CoinNum setter, which writes the balance, may advance an
 * achievement and then tells the listeners. Flags live under masked keys in memory and are
 * converted to and from plain names as the profile is stored and loaded.
 */
#include "game/profile/UserData.h"

#include <algorithm>
#include <limits>

#include "engine/base/DateTime.h"
#include "game/profile/AchievementProgress.h"
#include "game/profile/ScoreSum.h"

namespace game {

namespace {

// The key is the masked bytes of the name, so GetFlag finds what SetFlag stored only while equal
// names mask to equal bytes.
std::string flagKey(const std::string& name) {
    return eng::Protected<std::string>(name).rawBytes();
}

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

void UserData::CoinNum(int value) {
    if (coinNum < 0) {
        coinNum = 0;
    } else {
        coinNum = value;
        AchievementProgress* achievements = AchievementProgress::Installed();
        // The test looks at the new value alone, not at a crossing: going from 1500000 to 1200000
        // also advances the achievement while it is incomplete. With no achievements installed the
        // coins are still written.
        if (value >= kMillionaireCoins && achievements && !achievements->IsComplete(kMillionaire))
            achievements->Advance(kMillionaire, 1);
    }
    OnCoinNumChange.doAction(coinNum);
}

bool UserData::IsExistCost(const VelaCost& cost) const {
    switch (cost.type) {
        case VelaCostType::gold:
            return cost.amount >= 0 && coinNum >= cost.amount;
        case VelaCostType::free:
            return true;
        case VelaCostType::dia:
        case VelaCostType::notAvailable:
            break;
    }
    return false;
}

bool UserData::ConsumeCost(const VelaCost& cost) {
    if (!IsExistCost(cost)) return false;
    // The check above has shown balance >= amount >= 0, so the difference lies between 0 and the
    // balance and cannot overflow. A free cost skips the setter, so listeners hear nothing.
    if (cost.type == VelaCostType::gold) CoinNum(coinNum - cost.amount);
    return true;
}

void UserData::AddCost(const VelaCost& cost) {
    if (cost.type != VelaCostType::gold || cost.amount < 0) return;
    // Added in 64 bits, because the int sum could overflow before the cap applies: 2147483000 +
    // 1000 is held at 2147483647.
    long long sum = static_cast<long long>(coinNum) + cost.amount;
    CoinNum(static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
}

int UserData::GetFlag(const std::string& id) const {
    auto it = flag.find(flagKey(id));
    return it == flag.end() ? -1 : it->second.value.get();
}

// The name is kept beside the value because describe needs it in plain form and does not recover
// it from the masked key.
void UserData::SetFlag(const std::string& id, int num) {
    flag[flagKey(id)] = Flag{id, num};
}

int UserData::GetTotalGameNum() const {
    // Widening the first operand makes the whole chain of additions 64-bit; the clamp then brings
    // the total back to int.
    return ClampToInt(static_cast<long long>(singleGameNum) + dualGameNum + huntingGameNum +
                      eliteTargetGameNum);
}

// The dates count in days, so 2.0 / 86400 is two seconds. The end is exclusive: at exactly `end`
// the window is closed. Clearing both dates makes later calls return at the first test, so asking
// before the window opens also discards it.
bool UserData::IsEnlargerBonusTime() {
    double start = startEnlargerBonusTime;
    double end = endEnlargerBonusTime;
    if (start == 0 && end == 0) return false;
    double now = eng::DateTime::Now().ToOADate();
    if (now >= start - 2.0 / kSecondsPerDay && now < end) return true;
    startEnlargerBonusTime = 0;
    endEnlargerBonusTime = 0;
    return false;
}

// The stored version is not consulted. Each step tests the field itself, so a background already
// chosen survives and a second run changes nothing.
void UserData::VersionMatch() {
    if (friendGameData.bgId.empty()) friendGameData.bgId = "bg01";
    if (eliteTargetGameData.bgId.empty()) eliteTargetGameData.bgId = "bg01";
    version = kCurrentVersion;
}

void describe(eng::TypeBuilder<UserData>& t) {
    using Flags = std::map<std::string, eng::Protected<int>>;
    using Table = std::vector<eng::Protected<bool>>;
    t.name("UserData");
    t.field("totalPlayTime", &UserData::totalPlayTime);
    // Bound to the member and not to the CoinNum setter, so loading a balance announces nothing
    // and advances no achievement.
    t.field("coinNum", &UserData::coinNum);
    t.field("purchasedItem", &UserData::purchasedItem);
    t.field("currentEquippedItem", &UserData::currentEquippedItem);
    t.field("attendanceCount", &UserData::attendanceCount);
    t.field("lastAttendanceDate", &UserData::lastAttendanceDate);
    t.field("lastAttendanceDatePDT", &UserData::lastAttendanceDatePDT);
    // A stored table of another length is cut or padded, so the attendance days always have
    // their entry.
    t.property(
        "attRewardGetTable", [](const UserData& u) { return u.attRewardGetTable; },
        [](UserData& u, Table table) {
            table.resize(UserData::kAttendanceRewardDays, false);
            u.attRewardGetTable = std::move(table);
        });
    t.field("startEnlargerBonusTime", &UserData::startEnlargerBonusTime);
    t.field("endEnlargerBonusTime", &UserData::endEnlargerBonusTime);
    t.field("firstPlayTime", &UserData::firstPlayTime);
    t.field("singleGameNum", &UserData::singleGameNum);
    t.field("dualGameNum", &UserData::dualGameNum);
    t.field("huntingGameNum", &UserData::huntingGameNum);
    t.field("eliteTargetGameNum", &UserData::eliteTargetGameNum);
    t.field("recordData", &UserData::recordData);
    t.field("friendGameData", &UserData::friendGameData);
    t.field("eliteTargetGameData", &UserData::eliteTargetGameData);
    t.field("version", &UserData::version);
    // The masked keys are only valid in this run: the file holds the plain names.
    t.property(
        "flag",
        [](const UserData& u) {
            Flags plain;
            for (const auto& entry : u.flag)
                plain[entry.second.name.get()] = entry.second.value;
            return plain;
        },
        [](UserData& u, const Flags& plain) {
            // Loading replaces the flags held so far; SetFlag then rebuilds each key with this
            // run's masking.
            u.flag.clear();
            for (const auto& [name, value] : plain)
                u.SetFlag(name, value);
        });
}

}  // namespace game
