#pragma once
// Registers the settings, time query, attendance panel, Pacific countdown and bonus clock
// components with the type registry, so scenes can name them.

namespace game {

void registerSettingAndAttendanceTypes();

}  // namespace game
