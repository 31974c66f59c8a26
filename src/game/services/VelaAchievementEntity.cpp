/*
 * Carries one achievement's progress forward and hands a reached goal to the live
 * VelaAchievementManager, which looks the record up by achieveName and decides whether to send it.
 */
#include "game/services/VelaAchievementEntity.h"

#include "game/services/VelaAchievementManager.h"

namespace game {

void VelaAchievementEntity::Increase(int num) {
    // Without a limit, unreported steps keep adding up. With a goal of 3, a count of 2 raised by 4
    // stays at 6, unclamped, and further calls do nothing until a reset.
    if (isHidden || isComplete || (goalStep != -1 && GoalReached())) return;
    currentStep += num;
    if (GoalReached()) FireAchievement();
}

void VelaAchievementEntity::FireAchievement() const {
    if (!IsNewlyComplete()) return;
    // Passes false, so a record with fireImmediatly off is not sent from here.
    if (VelaAchievementManager* manager = VelaAchievementManager::Instance())
        manager->FireAchievement(achieveName, false);
}

void describe(eng::TypeBuilder<VelaAchievementEntity>& t) {
    t.name("VelaAchievementEntity");
    t.field("achieveName", &VelaAchievementEntity::achieveName);
    t.field("identifierGC", &VelaAchievementEntity::identifierGC);
    t.field("identifierGPG", &VelaAchievementEntity::identifierGPG);
    t.field("chainedAcheveGC", &VelaAchievementEntity::chainedAcheveGC);
    t.field("chainedAcheveGPG", &VelaAchievementEntity::chainedAcheveGPG);
    t.field("isComplete", &VelaAchievementEntity::isComplete);
    t.field("isHidden", &VelaAchievementEntity::isHidden);
    t.field("goalStep", &VelaAchievementEntity::goalStep);
    t.field("currentStep", &VelaAchievementEntity::currentStep);
    t.field("fireImmediatly", &VelaAchievementEntity::fireImmediatly);
    t.field("isStepType", &VelaAchievementEntity::isStepType);
}

}  // namespace game
