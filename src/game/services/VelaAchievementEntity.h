#pragma once
// One achievement: its names, its progress towards the goal and how it is reported. The stored
// list of achievements is a VelaAchievementList (AchievementList.h).

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace game {

struct VelaAchievementEntity {
    std::string achieveName;    // the game's name, the key game code uses
    std::string identifierGC;   // a second platform's identifier; only used to find records
    std::string identifierGPG;  // the games service's identifier
    std::string chainedAcheveGC;
    std::string chainedAcheveGPG;
    bool isComplete = false;
    bool isHidden = false;  // hidden records never complete
    int goalStep = 1;       // -1: no limit, every step reports
    int currentStep = 0;
    bool fireImmediatly = true;  // reported as soon as the goal is reached
    bool isStepType = false;     // reported as one step of an incremental achievement

    // Without a limit any step not yet reported counts, so an empty record never reports.
    bool GoalReached() const { return goalStep == -1 ? currentStep > 0 : currentStep >= goalStep; }
    // Adds `num` steps unless hidden, complete or (with a goal) already at it; reaching the goal
    // reports through the manager.
    void Increase(int num);
    // Reports through the manager when newly complete.
    void FireAchievement() const;
    bool IsNewlyComplete() const { return GoalReached() && !isComplete && !isHidden; }
    void ResetStep() { currentStep = 0; }
};

void describe(eng::TypeBuilder<VelaAchievementEntity>& t);

}  // namespace game
