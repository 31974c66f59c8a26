#pragma once
// The profile's way through the file store: the start-up read the data singleton runs when it
// is enabled, and its save.

#include <memory>

#include "game/profile/UserData.h"

namespace game {

struct ProfileStore {
    static constexpr const char* kFileName = "userData";

    // The live profile. Where the internal folder is another folder than the writable one, the
    // internal copy's coins are added to the stored profile, and the internal profile becomes
    // the live one when its total season score is higher (keeping the summed coins). The merge
    // is saved before the internal copy is reset to the default copy, so no crash can lose it.
    // Profiles of version 4 or lower are upgraded. Null when no profile can be read at all.
    static std::shared_ptr<UserData> LoadAtStartup();
    // Writes the cached profile record at the current version; false when the save failed (the
    // previous file is kept, and the failure is logged).
    static bool SaveUserData(UserData& profile);
};

}  // namespace game
