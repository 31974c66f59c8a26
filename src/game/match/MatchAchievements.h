#pragma once
// How the match rules advance an achievement: one step, and only while it is not complete.
// Nothing happens while no achievements subsystem is installed.

#include <string>

#include "game/profile/AchievementProgress.h"

namespace game {

inline void AdvanceAchievement(const std::string& name) {
    AchievementProgress* achievements = AchievementProgress::Installed();
    if (achievements && !achievements->IsComplete(name)) achievements->Advance(name, 1);
}

}  // namespace game
