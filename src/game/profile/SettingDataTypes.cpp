/*
 * Registers the listed component types in one call; names and fields come from describe functions
 * such as SettingData's, so a type added here needs one too.
 */
#include "game/profile/SettingDataTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/profile/AttendancePanel.h"
#include "game/profile/EnlargerTimer.h"
#include "game/profile/EnlargerTimerGauge.h"
#include "game/profile/NTPTime.h"
#include "game/profile/PacificTimeCountdown.h"
#include "game/profile/SettingData.h"

namespace game {

void registerSettingAndAttendanceTypes() {
    eng::registerTypes<SettingData, NTPTime, AttReward, AttRewardSlot, AttRewardNewMark, LeftTimeToPDTUI,
                       EnlargerTimer, EnlargerTimerGauge>();
}

}  // namespace game
