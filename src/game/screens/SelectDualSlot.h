#pragma once
// A duel round's slot in the duel round list: the rival's face, the active or disabled
// picture, the level and its gauge while unlocked, the best score, the level-up mark once the
// round's wins reach the level's requirement, the crown at the top level. Pressed while
// unlocked it sets duel mode and the round and sends "SELECT" to the controller machine.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaButtonToAction.h"
#include "game/ui/VelaTab.h"

namespace game {

struct DualRoundData;

class SelectDualSlot : public VelaButtonToAction {
public:
    static constexpr int kUnlockedTab = 0;
    static constexpr int kLockedTab = 1;

    int roundNumber = 0;
    int seasonNumber = 0;
    eng::Ref<eng::UIImage> buttonImage;
    std::string activeSprite;
    std::string disableSprite;
    eng::Ref<eng::UIImage> faceImage;
    eng::Ref<eng::UIImage> levelGauge;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::GameObject> levelUpObj;
    eng::Ref<eng::GameObject> crownObj;
    eng::Ref<VelaTab> levelTab;
    eng::Ref<eng::GameObject> bestScoreObj;
    eng::Ref<eng::Text> bestScoreText;

    // The round of the duel season `season` (its content names the rival).
    void Init(const DualRoundData& round, int season);
    bool IsUnlock() const { return isUnlock_; }
    void ButtonAct() override;

private:
    bool isUnlock_ = false;
};

void describe(eng::TypeBuilder<SelectDualSlot>& t);

}  // namespace game
