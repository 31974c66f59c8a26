/*
 * Turns a round's record into the look of its button, and a press into the current selection.
 * UpdateInfo packs the mode's record into a Shown and passes it to Show, which also stores the
 * season, round and lock state. A later press reads those stored values back: ButtonAct_Self
 * checks the lock, Choose selects the round, and the event goes out last. A button that was never
 * filled counts as locked and ignores presses.
 */
#include "game/screens/RoundButtons.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/GameData.h"
#include "game/match/RoundLevelUp.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {


// Round and level count from zero and are shown from one: round 4 at level 0 reads "5" and "1".
// The stored roundNumber stays zero-based, because Choose passes it on.
void RoundButton::Show(const Shown& round) {
    seasonNumber = round.season;
    roundNumber = round.round;
    isUnlock_ = round.unlocked;
    SetLabel(roundNumText, std::to_string(round.round + 1));
    SetLabel(levelText, std::to_string(round.level + 1));
    screens::showLevel(levelGauge, round.level);
    screens::setPressable(gameObject(), round.unlocked);
    // A round already at the top level has nowhere to rise, so the mark stays hidden even when its
    // missions are cleared.
    ShowObject(levelUpMark, round.levelUpReady && round.level < screens::kTopLevel);
    // The lock wins over the bonus: a locked bonus round gets tab 2, not tab 1.
    if (bonusSelect) bonusSelect->TabSelect(!round.unlocked ? kLockedTab : round.bonus ? kBonusTab : kNormalTab);
    // A best score of 0 means there is none yet, so the object is hidden and the text emptied.
    const bool best = round.unlocked && round.bestScore > 0;
    ShowObject(bestScoreObj, best);
    SetLabel(bestScoreText, best ? CountText(round.bestScore) : std::string());
}

void RoundButton::ButtonAct_Self() {
    if (!isUnlock_) return;
    GameData* game = screens::liveGame();
    if (!game) return;
    try {
        // The selection has to be complete before the event is sent, so that its receiver finds
        // the new mode and round. If Choose returns false or throws out_of_range, nothing is sent.
        if (!Choose(*game)) return;
    } catch (const std::out_of_range& e) {
        eng::log::warning(gameObject().name() + ": " + e.what());
        return;
    }
    screens::sendToController(kSelectEvent, gameObject().name());
}

// The plain button selects nothing, so its press ends without an event. Each mode overrides this.
bool RoundButton::Choose(GameData&) {
    return false;
}

void SingleRoundInfo::UpdateInfo(const SingleRoundData& round) {
    const int cleared = round.GetClearMissionCount();
    // Without the empty check, a round with no missions would pass as 0 >= 0 and show the level-up
    // mark.
    const bool allCleared = !round.missonInfo.empty() && cleared >= static_cast<int>(round.missonInfo.size());
    // The values are matched to Shown by position, so their order must follow its fields; two
    // swapped ints would still compile.
    Show({round.seasonNumber, round.roundNumber, round.currentLevel, round.isUnlock, round.isBonus, round.bestScore,
          allCleared});
    // Stars fill from the front by count: with 2 missions cleared, stars 0 and 1 show, whichever
    // missions those were.
    for (std::size_t i = 0; i < missionCompleteStar.size(); ++i)
        ShowObject(missionCompleteStar[i], static_cast<int>(i) < cleared);
    ShowObject(crownObject, round.currentLevel >= screens::kTopLevel);
}

// The mode is set last, so an exception from either selection leaves gameMode as it was.
bool SingleRoundInfo::Choose(GameData& game) {
    game.SelectSingleSeason(seasonNumber);
    game.SelectSingleRound(roundNumber);
    game.gameMode = VelaGameMode::single;
    return true;
}

void HuntingRoundInfo::UpdateInfo(const HuntingRoundData& round) {
    Show({round.seasonNumber, round.roundNumber, round.currentLevel, round.isUnlock, round.isBonus, round.bestScore,
          IsClearMission(round)});
    ShowObject(maxLevelMark, round.currentLevel >= screens::kTopLevel);
}

bool HuntingRoundInfo::Choose(GameData& game) {
    game.SelectHuntingSeason(seasonNumber);
    game.SelectHuntingRound(roundNumber);
    game.gameMode = VelaGameMode::hunting;
    return true;
}

void describe(eng::TypeBuilder<RoundButton>& t) {
    using B = RoundButton;
    t.name("RoundButton").base<VelaButtonToAction>();
    t.field("roundNumber", &B::roundNumber);
    t.field("seasonNumber", &B::seasonNumber);
    t.field("roundNumText", &B::roundNumText);
    t.field("levelText", &B::levelText);
    t.field("levelGauge", &B::levelGauge);
    t.field("bestScoreObj", &B::bestScoreObj);
    t.field("bestScoreText", &B::bestScoreText);
    t.field("bonusSelect", &B::bonusSelect);
    t.field("levelUpMark", &B::levelUpMark);
    t.method("IsUnlock", &B::IsUnlock);
    t.method("ButtonAct_Self", &B::ButtonAct_Self);
}

// The shared fields are described once, on RoundButton; the derived types name it as their base
// and add just their own.
void describe(eng::TypeBuilder<SingleRoundInfo>& t) {
    t.name("SingleRoundInfo").base<RoundButton>();
    t.field("crownObject", &SingleRoundInfo::crownObject);
    t.field("missionCompleteStar", &SingleRoundInfo::missionCompleteStar);
}

void describe(eng::TypeBuilder<HuntingRoundInfo>& t) {
    t.name("HuntingRoundInfo").base<RoundButton>();
    t.field("maxLevelMark", &HuntingRoundInfo::maxLevelMark);
}

}  // namespace game
