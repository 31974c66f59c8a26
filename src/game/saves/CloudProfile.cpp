/*
 * Turns a profile into the bytes of a cloud slot and back. Read works from the cheapest test to
 * the deepest: size, decoding, a null result, then the values through Implausible, and each
 * refusal comes back as an error with its reason. Implausible reports the first fault it meets and
 * can also be called on a profile already in memory.
 */
#include "game/saves/CloudProfile.h"

#include <cmath>
#include <exception>
#include <initializer_list>

#include "game/profile/VelaFileManager.h"

namespace game {

std::string CloudProfile::Implausible(const UserData& p) {
    // Versions from 0 up to and including kCurrentVersion pass, so older profiles are accepted and
    // upgrading them is left to the caller.
    if (p.version < 0 || p.version > UserData::kCurrentVersion)
        return "version " + std::to_string(p.version) + " is not one this game writes";
    if (p.CoinNum() < 0) return "the coin balance is negative";
    for (int count :
         {p.singleGameNum, p.dualGameNum, p.huntingGameNum, p.eliteTargetGameNum,
          static_cast<int>(p.attendanceCount), static_cast<int>(p.recordData.currentSingleSeasonNumber),
          static_cast<int>(p.recordData.currentSingleRoundNumber),
          static_cast<int>(p.recordData.currentDualRoundNumber),
          static_cast<int>(p.recordData.currentHuntingSeasonNumber),
          static_cast<int>(p.recordData.currentHuntingRoundNumber)})
        if (count < 0) return "a game count or a current season or round is negative";
    // Infinities and NaN are refused here; a NaN would slip through the `< 0` test below, since
    // that comparison is false for it.
    for (double v :
         {p.totalPlayTime, p.firstPlayTime, static_cast<double>(p.lastAttendanceDate),
          static_cast<double>(p.lastAttendanceDatePDT), static_cast<double>(p.startEnlargerBonusTime),
          static_cast<double>(p.endEnlargerBonusTime)})
        if (!std::isfinite(v)) return "a date or the played time is not a number";
    if (p.totalPlayTime < 0) return "the played time is negative";
    return "";
}

eng::Bytes CloudProfile::Write(const std::shared_ptr<UserData>& profile) {
    return VelaFileManager::ToByteArray(eng::StreamObject(profile));
}

eng::Result<std::shared_ptr<UserData>> CloudProfile::Read(eng::ByteView bytes) {
    // Tested before decoding, so an oversized copy costs no parsing. The limit is 4 << 20 =
    // 4194304 bytes, and a copy of exactly that size still passes.
    if (bytes.size() > kMaxBytes)
        return eng::Error{"the cloud copy is " + std::to_string(bytes.size()) +
                          " bytes, more than a profile can be"};
    VelaFileManager::RegisterStoredTypes();
    std::shared_ptr<UserData> profile;
    // A decoding exception becomes an error result, so callers handle a broken stream like any
    // other refusal.
    try {
        profile = VelaFileManager::ByteArrayToObject<UserData>(bytes);
    } catch (const std::exception& e) {
        return eng::Error{std::string("the cloud copy is not a profile: ") + e.what()};
    }
    // Decoding can also end without an exception and without a profile; this must come before the
    // dereference below.
    if (!profile) return eng::Error{"the cloud copy is not a profile"};
    std::string fault = Implausible(*profile);
    if (!fault.empty()) return eng::Error{"the cloud copy is not a profile this game saved: " + fault};
    return profile;
}

std::string CloudProfile::Description(const UserData& profile) {
    return "Coin : " + std::to_string(profile.CoinNum());
}

std::string CloudProfile::NewSlotName(const eng::DateTime& now) {
    return "save" + std::to_string(now.ToBinary());
}

}  // namespace game
