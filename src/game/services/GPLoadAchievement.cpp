#include "game/services/GPLoadAchievement.h"

#include "game/services/VelaAchievementManager.h"

namespace game {

void GPLoadAchievement::AchievementLoad(eng::GamesService& service) const {
    // The lambda copies the receiver and not this, so the answer does not need the
    // GPLoadAchievement object to be alive.
    service.loadAchievements([receive = loadReceive](bool ok, std::vector<eng::ServiceAchievement> states) {
        // In memory only: the next save writes it.
        if (ok)
            if (VelaAchievementManager* manager = VelaAchievementManager::Instance())
                manager->ApplyServiceStates(states);
        // A successful answer with no achievements still reports false.
        if (receive) receive(ok && !states.empty());
    });
}

}  // namespace game
