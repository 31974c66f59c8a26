/*
 * Runs the count-up of a finished round's score. Enabling the screen calls Init, which resets the
 * widgets and starts the first of three count animations; the end callback of each stage starts
 * the next one, and the last calls the mode's LevelTest. The total reached is handed on as `from`,
 * so a stage begins where the one before it stopped, while the game data is looked up again at
 * every stage. The subclasses choose the record, the standard score and what shows before and
 * after the count.
 */
#include "game/screens/RoundResults.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/VelaConst.h"
#include "game/match/DataClass.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/NextRound.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/VelaAnimation.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

constexpr int kTopLevelFrom = 9;  // a level above 8 is the top one

void hideTab(const eng::Ref<VelaTab>& tab) {
    if (VelaTab* t = tab.get()) t->gameObject().SetActive(false);
}

}  // namespace

void RoundResult::onEnable() {
    // Ends counts still attached to this object before Init adds new ones, so that an old chain
    // can't write to the same score label.
    VelaAnimation::Stop(gameObject());
    DataClass* data = DataClass::Instance();
    if (!data) return;
    Init(data->gameData);
    UploadToRankDisplay();
}

void RoundResult::onDisable() {
    VelaAnimateClose::onDisable();
    CloseRankDisplay();
}

const ScoreData& RoundResult::Record(const GameData& g) const {
    return g.playerData;
}

// Bullseyes are valued at 10 here; their extra bonus is added afterwards by CountBullseyes.
int RoundResult::StandardScore(const GameData& g) const {
    return Record(g).GetTotalScore(10);
}

void RoundResult::InitMode(GameData&) {}

void RoundResult::Init(GameData& g) {
    ShowObject(standardScore, false);
    ShowObject(bullsScore, false);
    ShowObject(levelBonus, false);
    ShowObject(newRecordMark, false);
    SetLabel(scoreText, "0");
    InitMode(g);
    // The unchecked dereference relies on onEnable, the only caller, having returned already when
    // there is no singleton.
    ShowObject(nextButton, RoundResultOffersNext(*DataClass::Instance()));

    const int standard = StandardScore(g);
    ShowObject(standardScore, true);
    SetLabel(standardScoreText, CountText(standard));
    VelaAnimation::AddCountAnim(
        gameObject(), 0, standard, kSteps, kStageTime, false, [this](std::int64_t n) { UpdateScore(n); },
        [this, standard] { CountBullseyes(standard); }, true, false);
}

void RoundResult::CountBullseyes(int from) {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const int bullseyes = Record(data->gameData).bullsEyeCount;
    ShowObject(bullsScore, bullseyes > 0);
    // From 80 with 3 bullseyes the count ends at 80 + 3 * bullsEyeBonus. With none, `to` equals
    // `from`, but the stage still runs, because its end is what starts CountFinal.
    const int to = from + VelaConst::bullsEyeBonus * bullseyes;
    VelaAnimation::AddCountAnim(
        gameObject(), from, to, kSteps, kStageTime, false, [this](std::int64_t n) { UpdateScore(n); },
        [this, to] { CountFinal(to); }, true, false);
}

void RoundResult::CountFinal(int from) {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    GameData& g = data->gameData;
    ShowObject(levelBonus, true);
    const int final = g.GetRoundStanding().finalScore;
    // A tie counts as a record, so the mark also shows when the stored best has already been
    // raised to this score.
    ShowObject(newRecordMark, final >= RoundBestScore(g));
    VelaAnimation::AddCountAnim(
        gameObject(), from, final, kSteps, kStageTime, false, [this](std::int64_t n) { UpdateScore(n); },
        [this] {
            // This runs when the animation ends, so the singleton is fetched again; if it is gone,
            // the chain stops without LevelTest.
            if (DataClass* d = DataClass::Instance()) LevelTest(d->gameData);
        },
        true, false);
}

void RoundResult::UpdateScore(std::int64_t n) {
    SetLabel(scoreText, CountText(n));
}

void RoundResult::BackEvent() {
    ExitMatch();
}

void RoundResult::ShowLevelUp(const eng::Ref<VelaTab>& msg, int level) {
    VelaTab* tab = msg.get();
    if (!tab) return;
    tab->gameObject().SetActive(true);
    // Level 8 selects entry 0, level 9 entry 1.
    tab->TabSelect(level >= kTopLevelFrom ? 1 : 0);
}

void ResultSingle::InitMode(GameData& g) {
    hideTab(levelUpMsg);
    // The round number counts from 0, so the first round reads "1".
    SetLabel(roundNumText, std::to_string(g.currentRoundNum() + 1));
}

void ResultSingle::LevelTest(GameData& g) {
    const GameData::RoundStanding standing = g.GetRoundStanding();
    if (standing.levelUpEarned) ShowLevelUp(levelUpMsg, standing.level);
}

// StandardScore and CountBullseyes both read through Record, so this one override moves the two
// stages to the animal scores.
const ScoreData& ResultHunting::Record(const GameData& g) const {
    return g.playerAnimalData;
}

// The stored total over all sets replaces GetTotalScore; the bullseye stage still uses
// bullsEyeCount of the same player record.
int ResultDual::StandardScore(const GameData& g) const {
    return g.playerData.allSetTotalScore;
}

void ResultDual::InitMode(GameData&) {
    ShowObject(levelUpMsg, false);
    ShowObject(trophy, false);
}

void ResultDual::LevelTest(GameData& g) {
    ShowObject(trophy, true);
    if (g.GetRoundStanding().levelUpEarned) ShowObject(levelUpMsg, true);
}

// levelUpMsg is registered by the subclasses because its type differs: a tab in ResultSingle, a
// plain object in ResultDual.
void describe(eng::TypeBuilder<RoundResult>& t) {
    t.name("RoundResult").base<VelaAnimateClose>();
    t.field("standardScore", &RoundResult::standardScore);
    t.field("bullsScore", &RoundResult::bullsScore);
    t.field("levelBonus", &RoundResult::levelBonus);
    t.field("newRecordMark", &RoundResult::newRecordMark);
    t.field("nextButton", &RoundResult::nextButton);
    t.field("roundNumText", &RoundResult::roundNumText);
    t.field("scoreText", &RoundResult::scoreText);
    t.field("standardScoreText", &RoundResult::standardScoreText);
    t.method("BackEvent", &RoundResult::BackEvent);
}

void describe(eng::TypeBuilder<ResultSingle>& t) {
    t.name("ResultSingle").base<RoundResult>();
    t.field("levelUpMsg", &ResultSingle::levelUpMsg);
}

void describe(eng::TypeBuilder<ResultHunting>& t) {
    t.name("ResultHunting").base<ResultSingle>();
}

void describe(eng::TypeBuilder<ResultDual>& t) {
    t.name("ResultDual").base<RoundResult>();
    t.field("trophy", &ResultDual::trophy);
    t.field("levelUpMsg", &ResultDual::levelUpMsg);
}

}  // namespace game
