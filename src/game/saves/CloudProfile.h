#pragma once
// The profile as a cloud save slot holds it: the plain object stream of the profile alone (no
// file record, no cipher), its slot description and the name of a new slot. The bytes come
// back from outside the game, so reading them checks everything before anyone may use them.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "engine/base/Result.h"
#include "game/profile/UserData.h"

namespace game {

struct CloudProfile {
    // Far above any real profile (about 10 KB for eleven seasons); more is refused unread.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    static eng::Bytes Write(const std::shared_ptr<UserData>& profile);
    // A profile, or why the bytes are not one: not an object stream of a profile, too large, or
    // values no saved profile can hold (negative coins or counts, dates that are not numbers, a
    // version newer than this game's).
    static eng::Result<std::shared_ptr<UserData>> Read(eng::ByteView bytes);
    // Why no profile this game saved could be this one; empty when it could.
    static std::string Implausible(const UserData& profile);
    // The slot's description: "Coin : " and the balance.
    static std::string Description(const UserData& profile);
    // "save" followed by the date-time's 64-bit binary form.
    static std::string NewSlotName(const eng::DateTime& now);
};

}  // namespace game
