/*
 * Stores the friend game's player choice in the live game and shows it as a caption. The choice is
 * kept as an offset, two players being 0, and FriendNumUI turns it back into a count. The caption
 * redraws when enabled and at each language change until it is disabled.
 */
#include "game/screens/FriendModeSelect.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/content/Localization.h"
#include "game/match/GameData.h"
#include "game/screens/RoundButtons.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"

namespace game {

void FriendModeSelect::ButtonAct_Select(int modeNum) {
    if (modeNum < 0 || modeNum > kMaxVsType) {
        eng::log::warning(gameObject().name() + ": no friend game for player choice " + std::to_string(modeNum));
        return;
    }
    GameData* game = screens::liveGame();
    if (!game) return;
    // Stored before the event goes out, so a receiver that acts on it at once reads the new
    // choice.
    game->friendVsType = modeNum;
    screens::sendToController(RoundButton::kSelectEvent, gameObject().name());
}

void FriendModeSelect::ButtonAct_SelectText(std::string modeNum) {
    int n = 0;
    if (dialogue::parseOption(gameObject(), modeNum, n)) ButtonAct_Select(n);
}

void FriendNumUI::UpdateUI() {
    GameData* game = screens::liveGame();
    // A specificNum above 0 wins and needs no live game. Otherwise friendVsType 1 gives 3 players,
    // and no game gives 0, which leaves the label as it was.
    const int players = specificNum > 0 ? specificNum : game ? game->friendVsType + 2 : 0;
    if (players <= 0) return;
    SetLabel(friendText, Localization::shared().format("playerNum", {std::int64_t{players}}));
}

void FriendNumUI::onEnable() {
    Localization::shared().OnLanguageChange.OnAction({this, &FriendNumUI::UpdateUI});
    UpdateUI();
}

void FriendNumUI::onDisable() {
    // Names the same object and method as onEnable did, so that the subscription made there is the
    // one removed.
    Localization::shared().OnLanguageChange.removeOnAction({this, &FriendNumUI::UpdateUI});
}

void describe(eng::TypeBuilder<FriendModeSelect>& t) {
    t.name("FriendModeSelect");
    t.method("ButtonAct_Select", &FriendModeSelect::ButtonAct_SelectText);
}

void describe(eng::TypeBuilder<FriendNumUI>& t) {
    t.name("FriendNumUI");
    t.field("friendText", &FriendNumUI::friendText);
    t.field("specificNum", &FriendNumUI::specificNum);
    t.method("UpdateUI", &FriendNumUI::UpdateUI);
}

}  // namespace game
