#pragma once
// The missions of a single-mode round: one check after each scored shot, and the description
// the round panel and the success message show.

#include <string>

#include "game/content/Localization.h"
#include "game/core/VelaAction.h"

namespace game {

struct MissionData;

// Checks one shot against the mission. total: point is the round's running total (the kinds
// that test the total); otherwise point is the shot's score. final: this was the round's last
// shot. A mission that clears is announced (MissionToaster) and onMissionStepChange raised;
// progress without clearing shows nothing. A cleared mission, or one whose kind is not
// registered, is left alone. Answers whether this check cleared it.
bool CheckMission(MissionData& mission, int point, bool bullseye, bool total, bool final,
                  const VelaAction<>& onMissionStepChange);

// The kind's description filled with the mission's goal (and point); empty for a mission of
// no registered kind or of the kind None.
std::string GetMissionDesc(const MissionData& mission, const Localization& loc = Localization::shared());

}  // namespace game
