/*
 * Fills the mode chooser's score labels from the profile and records which mode the player picks.
 * Refresh reads the totals anew whenever the component is enabled, so scores earned since then
 * appear on the next showing. The mode buttons write only gameMode on the shared match state and
 * send no event themselves. The other-games button works apart from this: it asks first and opens
 * a configured page on the first answer.
 */
#include "game/screens/SelectGameModeControl.h"

#include "engine/base/Config.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/SystemUrl.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"

namespace game {

using shopparts::loc;

void SelectGameModeControl::Refresh() {
    DataClass* data = DataClass::Instance();
    // Either the singleton or its profile may be missing; the labels then keep their present
    // texts.
    UserData* profile = data ? data->userData() : nullptr;
    if (!profile) return;
    const GameRecordData& records = profile->recordData;
    SetLabel(singleScoreText, CountText(records.GetSingleAllSasonScore()));
    SetLabel(dualScoreText, CountText(records.GetDualAllSasonScore()));
    SetLabel(huntingScoreText, CountText(records.GetHuntingAllSasonScore()));
    // This total comes from the profile's elite target data, not from recordData like the three
    // season totals above.
    SetLabel(yellowTargetScoreText, CountText(profile->eliteTargetGameData.TotalScore()));
}

namespace {
void setMode(VelaGameMode mode) {
    // Without live match state the choice is dropped silently.
    if (GameData* game = screens::liveGame()) game->gameMode = mode;
}
}  // namespace

void SelectGameModeControl::ButtonAct_Single() { setMode(VelaGameMode::single); }
void SelectGameModeControl::ButtonAct_Duel() { setMode(VelaGameMode::dual); }
void SelectGameModeControl::ButtonAct_Hunting() { setMode(VelaGameMode::hunting); }
void SelectGameModeControl::ButtonAct_EliteTarget() { setMode(VelaGameMode::elite); }
// The enumerator ends in an underscore because friend is a C++ keyword.
void SelectGameModeControl::ButtonAct_Friend() { setMode(VelaGameMode::friend_); }

void SelectGameModeControl::OnButtonOtherGames() {
    // The callback captures nothing, so it does not depend on this component still existing when
    // the player answers.
    Dialogue::Pop(loc("OTHER GAMES"), "icon-joystic", loc("otherGamesDesc"), loc("yes"), loc("cancel"),
                         [](int answer) {
                             // Answer 0 is "yes"; any other value leaves without opening anything.
                             if (answer != 0) return;
                             // The address is read when the player agrees, not when the question
                             // opens. An empty setting only logs a warning that names the key.
                             const std::string url = eng::Config::shared().getString(kOtherGamesUrlKey);
                             if (url.empty())
                                 eng::log::warning("other games: no store page configured at " +
                                                   std::string(kOtherGamesUrlKey));
                             else
                                 eng::openUrl(url);
                         });
}

void describe(eng::TypeBuilder<SelectGameModeControl>& t) {
    using C = SelectGameModeControl;
    t.name("SelectGameModeControl");
    t.field("singleScoreText", &C::singleScoreText);
    t.field("dualScoreText", &C::dualScoreText);
    t.field("huntingScoreText", &C::huntingScoreText);
    t.field("yellowTargetScoreText", &C::yellowTargetScoreText);
    t.method("Refresh", &C::Refresh);
    t.method("ButtonAct_Single", &C::ButtonAct_Single);
    t.method("ButtonAct_Duel", &C::ButtonAct_Duel);
    t.method("ButtonAct_Hunting", &C::ButtonAct_Hunting);
    t.method("ButtonAct_EliteTarget", &C::ButtonAct_EliteTarget);
    t.method("ButtonAct_Friend", &C::ButtonAct_Friend);
    t.method("OnButtonOtherGames", &C::OnButtonOtherGames);
}

}  // namespace game
