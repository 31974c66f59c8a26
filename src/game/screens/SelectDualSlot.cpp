/*
 * Shows one duel round as a slot and starts that round when it is pressed. Init copies the round's
 * state into the slot and sets pictures, level, best score and marks from it, looking up the rival
 * through the season's content. ButtonAct relies on what Init stored: the lock flag, the season
 * and the round, so Init has to run first; until then the slot counts as locked and ignores taps.
 */
#include "game/screens/SelectDualSlot.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/AppData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/RivalOriginalData.h"
#include "game/match/GameData.h"
#include "game/match/RoundLevelUp.h"
#include "game/profile/DualSeasonData.h"
#include "game/screens/RoundButtons.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {


namespace {
// Null when the season has no content or the round lies outside its rival list. The sign is tested
// before the cast, since a negative int would become a huge size_t.
const RivalOriginalData* rivalOf(int season, int round) {
    const DualSeasonOrigianlData* content = DualSeasonOrigianlData::Find(season);
    if (!content || round < 0 || static_cast<std::size_t>(round) >= content->rivalIDPerRound.size()) return nullptr;
    return RivalOriginalData::Find(content->rivalIDPerRound[static_cast<std::size_t>(round)]);
}

// Wins the level asks for before it rises; none when the tuning has no entry for it.
int winsToRise(int level) {
    const AppData* tuning = screens::liveTuning();
    // A missing tuning record gives -1, which the needed >= 0 test in Init turns into a hidden
    // level-up mark.
    return tuning ? WinsToRise(*tuning, level) : -1;
}
}  // namespace

void SelectDualSlot::Init(const DualRoundData& round, int season) {
    roundNumber = round.roundNumber;
    seasonNumber = season;
    isUnlock_ = round.isUnlocked;
    const int level = round.currentLevel;
    const RivalOriginalData* rival = rivalOf(season, round.roundNumber);
    // Without a rival the empty name clears the face, so a reused slot does not keep the previous
    // one.
    screens::showPicture(faceImage, rival ? rival->faceSprite : std::string());
    screens::showPicture(buttonImage, isUnlock_ ? activeSprite : disableSprite);
    screens::setPressable(gameObject(), isUnlock_);
    if (levelTab) levelTab->TabSelect(isUnlock_ ? kUnlockedTab : kLockedTab);
    if (isUnlock_) {
        // Levels are stored from 0 and shown from 1: level 0 reads "1", the top level 9 reads
        // "10".
        SetLabel(levelText, std::to_string(level + 1));
        screens::showLevel(levelGauge, level);
    }
    const int best = round.bestScore;
    ShowObject(bestScoreObj, best > 0);
    SetLabel(bestScoreText, best > 0 ? CountText(best) : std::string());
    const int needed = winsToRise(level);
    // With 5 wins needed at level 3, a fifth win shows the mark and a fourth does not. At level 9
    // no number of wins shows it, and the crown appears instead.
    ShowObject(levelUpObj, level < screens::kTopLevel && needed >= 0 && round.winNumber >= needed);
    ShowObject(crownObj, level >= screens::kTopLevel);
}

void SelectDualSlot::ButtonAct() {
    if (!isUnlock_) return;
    GameData* game = screens::liveGame();
    if (!game) return;
    // An out_of_range from either selection ends the tap here, before the mode changes or the
    // controller machine hears of it.
    try {
        game->SelectDualSeason(seasonNumber);
        game->SelectDualRound(roundNumber);
    } catch (const std::out_of_range& e) {
        eng::log::warning(gameObject().name() + ": " + e.what());
        return;
    }
    game->gameMode = VelaGameMode::dual;
    screens::sendToController(RoundButton::kSelectEvent, gameObject().name());
}

void describe(eng::TypeBuilder<SelectDualSlot>& t) {
    using S = SelectDualSlot;
    t.name("SelectDualSlot").base<VelaButtonToAction>();
    t.field("roundNumber", &S::roundNumber);
    t.field("seasonNumber", &S::seasonNumber);
    t.field("buttonImage", &S::buttonImage);
    t.field("activeSprite", &S::activeSprite);
    t.field("disableSprite", &S::disableSprite);
    t.field("faceImage", &S::faceImage);
    t.field("levelGauge", &S::levelGauge);
    t.field("levelText", &S::levelText);
    t.field("levelUpObj", &S::levelUpObj);
    t.field("crownObj", &S::crownObj);
    t.field("levelTab", &S::levelTab);
    t.field("bestScoreObj", &S::bestScoreObj);
    t.field("bestScoreText", &S::bestScoreText);
    t.method("IsUnlock", &S::IsUnlock);
}

}  // namespace game
