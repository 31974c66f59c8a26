#pragma once
// The mode chooser: the profile's season totals of the single, duel and hunting modes and the
// elite points total, buttons that set the mode (the machine's graph moves on), and the
// other-games question that opens the maker's store page.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class SelectGameModeControl : public eng::Component {
public:
    static constexpr const char* kOtherGamesUrlKey = "/store/otherGamesUrl";

    eng::Ref<eng::Text> singleScoreText;
    eng::Ref<eng::Text> dualScoreText;
    eng::Ref<eng::Text> huntingScoreText;
    eng::Ref<eng::Text> yellowTargetScoreText;

    void Refresh();
    void ButtonAct_Single();
    void ButtonAct_Duel();
    void ButtonAct_Hunting();
    void ButtonAct_EliteTarget();
    void ButtonAct_Friend();
    // The question; "yes" opens the configured page.
    void OnButtonOtherGames();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<SelectGameModeControl>& t);

}  // namespace game
