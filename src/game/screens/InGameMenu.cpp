/*
 * Fills the match bar from the match state in DataClass. Refresh redraws the buttons, info block,
 * round label, option badges and range warning together, while UpdateRangeOver can also be called
 * by itself. RefreshOpenMenus does the same for all bars found in the scene. The pause button only
 * picks a panel by mode and asks for it to be shown; it does not stop the match here.
 */
#include "game/screens/InGameMenu.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/screens/InGameMenuModes.h"
#include "game/screens/MenuRules.h"
#include "game/ui/VelaTab.h"

namespace game {

void InGameMenu::Refresh() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const GameData& match = data->gameData;
    const bool bonus = match.IsBonusRound();
    for (eng::GameObject* button : {shopButton.get(), zoomButton.get()})
        if (button) button->SetActive(!bonus);
    if (VelaTab* tab = infoTab.get()) {
        // Single and hunting rounds clear the info block in a bonus round; a duel shows its block
        // without asking. Modes not listed leave the tab as it was.
        switch (match.gameMode) {
            case VelaGameMode::single:
                tab->TabSelect(bonus ? VelaTab::kNone : 0);
                break;
            case VelaGameMode::dual:
                tab->TabSelect(1);
                break;
            case VelaGameMode::hunting:
                tab->TabSelect(bonus ? VelaTab::kNone : 2);
                break;
            default:
                break;
        }
    }
    // Season and round count from 0 in the match state, so season 0, round 4 reads "1-5" after the
    // translated word.
    if (roundText)
        roundText->text = eng::format::composite(
            "{0} {1}-{2}", {Localization::shared().get("round"), std::int64_t{match.currentSeasonNum() + 1},
                            std::int64_t{match.currentRoundNum() + 1}});
    UpdateOptionSlot();
    UpdateRangeOver();
}

void InGameMenu::UpdateRangeOver() {
    DataClass* data = DataClass::Instance();
    eng::Transform* target = data ? data->gameData.currentTarget.get() : nullptr;
    // Stays false without match data or a target, so the warning is then hidden.
    bool beyond = false;
    if (target) {
        const float z = target->position().z;
        beyond = data->gameData.IsBeyondRange(z);
        // The distance is rewritten only while the target is out of range; otherwise its old text
        // stays behind the hidden anchor.
        if (beyond && rangeOverText)
            rangeOverText->text =
                eng::format::composite("{0}m", {std::int64_t{data->gameData.MetresBeyondRange(z)}});
    }
    // Runs on every path, so a warning from an earlier target goes away once the next one is in
    // range.
    if (rangeOverAnchor) rangeOverAnchor->SetActive(beyond);
}

void InGameMenu::ButtonAct_Pause() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const std::string name = menus::PausePanelName(data->gameData.gameMode, data->gameData.IsBonusRound());
    // An empty name means the mode has no panel here, and the press does nothing.
    if (!name.empty()) menus::ShowPanel(name);
}

void InGameMenu::RefreshOpenMenus() {
    // Two searches are needed because the elite bar does not derive from InGameMenu; the two share
    // only OptionBadgeBar. The friend bar has no Refresh and is left out.
    for (InGameMenu* menu : eng::FindObjectsOfType<InGameMenu>())
        menu->Refresh();
    for (InGameMenuEliteTargetUI* menu : eng::FindObjectsOfType<InGameMenuEliteTargetUI>())
        menu->Refresh();
}

void describe(eng::TypeBuilder<InGameMenu>& t) {
    t.name("InGameMenu").base<OptionBadgeBar>();
    t.field("infoTab", &InGameMenu::infoTab);
    t.field("roundText", &InGameMenu::roundText);
    t.field("rangeOverAnchor", &InGameMenu::rangeOverAnchor);
    t.field("rangeOverText", &InGameMenu::rangeOverText);
    t.field("shopButton", &InGameMenu::shopButton);
    t.field("zoomButton", &InGameMenu::zoomButton);
    t.method("UpdateRangeOver", &InGameMenu::UpdateRangeOver);
    t.method("ButtonAct_Pause", &InGameMenu::ButtonAct_Pause);
    t.method("BackEvent", &InGameMenu::BackEvent);
}

}  // namespace game
