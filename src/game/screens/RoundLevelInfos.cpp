/*
 * Writes the level lines of the round panels. Each Refresh finds the current round and hands its
 * level to the local showLevel, which writes the number and the multiplier caption. LevelInfo asks
 * for the level without regard to mode, while the other panels read their own mode's round. The
 * hunting mission panel also listens for score changes from onEnable to onDisable, so its counts
 * move during play. When no round is found, the labels keep their last text.
 */
#include "game/screens/RoundLevelInfos.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/AppData.h"
#include "game/match/GameData.h"
#include "game/match/RoundLevelUp.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {

// The level is the zero-based index into the tuning table. With a table of 1, 1.2 and 1.5, level 1
// gives "SCORE x 1.2" and level 3 gives "SCORE x 1.0". A negative level or missing tuning also
// falls back to 1.
std::string ScoreBonusCaption(int level) {
    double bonus = 1;
    const AppData* tuning = screens::liveTuning();
    if (tuning && level >= 0 && static_cast<std::size_t>(level) < tuning->scoreBonusByLevel.size())
        bonus = tuning->scoreBonusByLevel[static_cast<std::size_t>(level)];
    return eng::format::composite("SCORE x {0:0.0}", {bonus});
}

namespace {
// Local to these panels and separate from screens::showLevel, which takes a gauge. The number is
// raised by one for display, but the caption needs the level as stored.
void showLevel(const eng::Ref<eng::Text>& number, const eng::Ref<eng::Text>& bonus, int level) {
    SetLabel(number, std::to_string(level + 1));
    SetLabel(bonus, ScoreBonusCaption(level));
}
}  // namespace

void LevelInfo::Refresh() {
    GameData* game = screens::liveGame();
    if (!game) return;
    const int level = game->currentRoundLevel();
    // A negative level means no current round, so neither label is touched.
    if (level >= 0) showLevel(levelNumText, levelBonusText, level);
}

void RoundSingleLvInfo::Refresh() {
    GameData* game = screens::liveGame();
    // The conditional yields null for a missing game as well as for a missing round, so one test
    // covers both.
    if (SingleRoundData* round = game ? game->currentSingleRound() : nullptr)
        showLevel(levelNumText, scoreBonusText, round->currentLevel);
}

// Refresh is not virtual: this one hides the base version. That is why the class has its own
// onEnable and registers the method again; a call through a RoundSingleLvInfo pointer would read
// the single round instead.
void RoundHuntingLvInfo::Refresh() {
    GameData* game = screens::liveGame();
    if (HuntingRoundData* round = game ? game->currentHuntingRound() : nullptr)
        showLevel(levelNumText, scoreBonusText, round->currentLevel);
}

void RoundDuelLvInfo::Refresh() {
    GameData* game = screens::liveGame();
    DualRoundData* round = game ? game->currentDualRound() : nullptr;
    if (!round) return;
    const int level = round->currentLevel;
    const AppData* tuning = screens::liveTuning();
    if (level >= screens::kTopLevel) {
        // Blanked rather than skipped, because the label may still hold the win count of a round
        // shown earlier.
        SetLabel(currentWinCountText, "");
        SetLabel(reqWinNumText, "MAX");
    } else {
        // A negative result is raised to 0, and missing tuning also gives 0. With 2 wins and 5
        // needed, the two labels read "2" and "/5".
        const int needed = tuning ? std::max(0, WinsToRise(*tuning, level)) : 0;
        SetLabel(currentWinCountText, std::to_string(round->winNumber.get()));
        SetLabel(reqWinNumText, "/" + std::to_string(needed));
    }
    showLevel(levelNumText, scoreBonusText, level);
}

void RoundHuntingMissionInfo::Refresh() {
    GameData* game = screens::liveGame();
    HuntingRoundData* round = game ? game->currentHuntingRound() : nullptr;
    if (!round) return;
    SetLabel(currentBullseyeCountText, std::to_string(round->lastBullseyeCount.get()));
    // The separator comes from the splitString field: with "/" and a mission of 3 the label reads
    // "/3".
    SetLabel(reqBullseyeNumText, splitString + std::to_string(round->missionNumber.get()));
    showLevel(levelNumText, scoreBonusText, round->currentLevel);
}

void RoundHuntingMissionInfo::onEnable() {
    // Subscribes for as long as the panel is shown. The explicit Refresh below is still needed,
    // since the event reports later changes and not the current count.
    if (GameData* game = screens::liveGame())
        game->playerAnimalData.OnScoreChange.OnAction({this, &RoundHuntingMissionInfo::Refresh});
    Refresh();
}

void RoundHuntingMissionInfo::onDisable() {
    // Must name the same object and method as onEnable did, or the handler would not be found.
    // Left in place, it would go on refreshing a hidden panel, and be added again at the next
    // showing.
    if (GameData* game = screens::liveGame())
        game->playerAnimalData.OnScoreChange.removeOnAction({this, &RoundHuntingMissionInfo::Refresh});
}

void describe(eng::TypeBuilder<LevelInfo>& t) {
    t.name("LevelInfo");
    t.field("levelNumText", &LevelInfo::levelNumText);
    t.field("levelBonusText", &LevelInfo::levelBonusText);
    t.method("Refresh", &LevelInfo::Refresh);
}

void describe(eng::TypeBuilder<RoundSingleLvInfo>& t) {
    t.name("RoundSingleLvInfo");
    t.field("levelNumText", &RoundSingleLvInfo::levelNumText);
    t.field("scoreBonusText", &RoundSingleLvInfo::scoreBonusText);
    t.method("Refresh", &RoundSingleLvInfo::Refresh);
}

void describe(eng::TypeBuilder<RoundHuntingLvInfo>& t) {
    t.name("RoundHuntingLvInfo").base<RoundSingleLvInfo>();
    t.method("Refresh", &RoundHuntingLvInfo::Refresh);
}

void describe(eng::TypeBuilder<RoundDuelLvInfo>& t) {
    using P = RoundDuelLvInfo;
    t.name("RoundDuelLvInfo");
    t.field("currentWinCountText", &P::currentWinCountText);
    t.field("reqWinNumText", &P::reqWinNumText);
    t.field("levelNumText", &P::levelNumText);
    t.field("scoreBonusText", &P::scoreBonusText);
    t.method("Refresh", &P::Refresh);
}

// splitString is described along with the labels, so the separator can be set as data.
void describe(eng::TypeBuilder<RoundHuntingMissionInfo>& t) {
    using P = RoundHuntingMissionInfo;
    t.name("RoundHuntingMissionInfo");
    t.field("currentBullseyeCountText", &P::currentBullseyeCountText);
    t.field("reqBullseyeNumText", &P::reqBullseyeNumText);
    t.field("levelNumText", &P::levelNumText);
    t.field("scoreBonusText", &P::scoreBonusText);
    t.field("splitString", &P::splitString);
    t.method("Refresh", &P::Refresh);
}

}  // namespace game
