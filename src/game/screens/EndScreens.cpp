/*
 * Fills the panels shown at the end of a round, duel, set or bonus game from the match data, each
 * time one is enabled. The panels keep no copy of those numbers, so the match data has to be
 * settled before a panel is enabled. Where there is no match data, the handlers return early and
 * the labels keep their earlier text. SetResult works in two steps, first the standing before the
 * set's points and then, on UpdateScore, the current one. LevelUp hands its work to a count
 * animation that calls showStar.
 */
#include "game/screens/EndScreens.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/screens/NextRound.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/VelaAnimation.h"

namespace game {

namespace {

std::string plus(int n) {
    return "+" + std::to_string(n);
}

// Points into DataClass itself, so each handler fetches it anew and does not store it.
GameData* match() {
    DataClass* data = DataClass::Instance();
    return data ? &data->gameData : nullptr;
}

}  // namespace

void GameOverSingle::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // The round's score as stored, before a level-up raised the multiplier.
    SetLabel(scoreText, std::to_string(data->gameData.GetRoundStanding().finalScore));
    SetLabel(bonusCoinText, plus(data->gameData.getCoinInGame));
    // Without a profile only the coin total is skipped; the two labels from the match are already
    // set.
    if (const UserData* profile = data->userData()) SetLabel(coinText, CountText(profile->CoinNum()));
}

void GameOverSingle::BackEvent() {
    ExitMatch();
}

void GameOverDuel::onEnable() {
    GameData* g = match();
    if (!g) return;
    SetLabel(scoreText, std::to_string(g->GetRoundStanding().finalScore));
    SetLabel(coinText, plus(g->getCoinInGame));
    ShowObject(nextButton, DuelGameOverOffersNext(*g));
}

void GameOverDuel::BackEvent() {
    ExitMatch();
}

void ResultBonus::BackEvent() {
    ExitMatch();
}

void ResultBonus::onEnable() {
    GameData* g = match();
    if (!g) return;
    // Outside these two modes the next button is hidden without asking BonusResultOffersNext, and
    // the new mark is left in whatever state it had.
    const bool roundMode = g->gameMode == VelaGameMode::single || g->gameMode == VelaGameMode::hunting;
    ShowObject(nextButton, roundMode && BonusResultOffersNext(*g));
    SetLabel(pilesNumText, std::to_string(g->totalBreakPilesNum.get()));
    SetLabel(coinNumText, std::to_string(g->getCoinInGame.get()));
    // A total equal to the best also shows the mark, which covers a best that already includes
    // this round.
    if (roundMode) ShowObject(newMarkObj, g->totalBreakPilesNum >= RoundBestScore(*g));
}

void ResultCoinInfo::onEnable() {
    if (GameData* g = match()) SetLabel(getCoinText, plus(g->getCoinInGame));
}

// The stored set scores already include the points of the set just played, so they are taken off
// again to show the earlier standing. If the player won and 4 : 2 is stored, the panel reads "2 :
// 2" with "+2" on the player's side, and UpdateScore later turns it into "4 : 2".
void SetResult::onEnable() {
    GameData* g = match();
    if (!g) return;
    const int p = g->playerData.setScore;
    const int r = g->rivalData.setScore;
    auto show = [this](int player, int rival, const char* playerAdd, const char* rivalAdd) {
        SetLabel(setScoreText, eng::format::composite("{0} : {1}", {std::int64_t{player}, std::int64_t{rival}}));
        SetLabel(playerAddScoreText, playerAdd);
        SetLabel(rivalAddScoreText, rivalAdd);
    };
    switch (g->GetDualSetWinner()) {
        case 1: show(p - 2, r, "+2", ""); break;
        case 2: show(p, r - 2, "", "+2"); break;
        // Any result other than 1 or 2 counts as a draw: a stored 3 : 3 shows as "2 : 2" with "+1"
        // on both sides.
        default: show(p - 1, r - 1, "+1", "+1"); break;
    }
}

void SetResult::UpdateScore() {
    GameData* g = match();
    if (!g) return;
    SetLabel(setScoreText, eng::format::composite("{0} : {1}", {std::int64_t{g->playerData.setScore.get()},
                                                                std::int64_t{g->rivalData.setScore.get()}}));
}

void SetInfo::onEnable() {
    GameData* g = match();
    if (!g) return;
    // The set count starts at 0 and players see it from 1.
    SetLabel(setNumText, Localization::shared().format("setCount", {std::int64_t{g->currentSetCount.get()} + 1}));
}

void LevelUp::onEnable() {
    // Stops a count left from an earlier showing, which could otherwise go on lighting stars
    // during this one.
    VelaAnimation::Stop(gameObject());
    GameData* g = match();
    if (!g) return;
    // Friend and elite rounds have no level: no stars.
    const int level = std::max(0, g->currentRoundLevel());
    // A negative round number leaves the round text untouched.
    if (g->currentRoundNum() >= 0) SetLabel(roundText, std::to_string(g->currentRoundNum() + 1));
    eng::Transform* stars = starCollectAnchor.get();
    if (!stars) return;
    // After a level-up the stars the round had stand at once and only the new ones count in,
    // so the player sees what was gained.
    const int before = std::clamp(g->GetRoundStanding().level, 0, level);
    const bool rose = before < level;
    const int first = rose ? before : 0;
    // Without a rise every star starts hidden and the count begins at 0. After a rise from 1 to 3,
    // children 0 and 1 are lit at once.
    for (std::size_t i = 0; i < stars->childCount(); ++i)
        stars->GetChild(i).gameObject().SetActive(rose && static_cast<int>(i) <= before);
    const int counted = level - first;
    // Both ends are counted, hence the extra step. A rise from 1 to 3 gives the 3 steps 1, 2 and 3
    // over 0.3 s; level 0 still gets one step, which lights child 0.
    VelaAnimation::AddCountAnim(
        gameObject(), first, level, counted + 1, 0.1f * static_cast<float>(counted) + 0.1f, false,
        [this](std::int64_t k) { showStar(static_cast<int>(k)); }, [] {}, true, false);
}

// Runs later, from the animation, so the anchor is read again. Steps beyond the last child are
// ignored, so a level may exceed the number of stars.
void LevelUp::showStar(int k) {
    eng::Transform* stars = starCollectAnchor.get();
    if (stars && k >= 0 && static_cast<std::size_t>(k) < stars->childCount())
        stars->GetChild(static_cast<std::size_t>(k)).gameObject().SetActive(true);
}

void describe(eng::TypeBuilder<GameOverSingle>& t) {
    t.name("GameOverSingle");
    t.field("scoreText", &GameOverSingle::scoreText);
    t.field("coinText", &GameOverSingle::coinText);
    t.field("bonusCoinText", &GameOverSingle::bonusCoinText);
    t.method("BackEvent", &GameOverSingle::BackEvent);
}

void describe(eng::TypeBuilder<GameOverDuel>& t) {
    t.name("GameOverDuel").base<VelaAnimateClose>();
    t.field("scoreText", &GameOverDuel::scoreText);
    t.field("coinText", &GameOverDuel::coinText);
    t.field("nextButton", &GameOverDuel::nextButton);
    t.method("BackEvent", &GameOverDuel::BackEvent);
}

void describe(eng::TypeBuilder<ResultBonus>& t) {
    t.name("ResultBonus");
    t.field("pilesNumText", &ResultBonus::pilesNumText);
    t.field("coinNumText", &ResultBonus::coinNumText);
    t.field("nextButton", &ResultBonus::nextButton);
    t.field("newMarkObj", &ResultBonus::newMarkObj);
    t.method("BackEvent", &ResultBonus::BackEvent);
}

void describe(eng::TypeBuilder<ResultCoinInfo>& t) {
    t.name("ResultCoinInfo");
    t.field("getCoinText", &ResultCoinInfo::getCoinText);
}

void describe(eng::TypeBuilder<SetResult>& t) {
    t.name("SetResult").base<VelaAnimateClose>();
    t.field("setScoreText", &SetResult::setScoreText);
    t.field("playerAddScoreText", &SetResult::playerAddScoreText);
    t.field("rivalAddScoreText", &SetResult::rivalAddScoreText);
    t.method("UpdateScore", &SetResult::UpdateScore);
}

void describe(eng::TypeBuilder<SetInfo>& t) {
    t.name("SetInfo");
    t.field("setNumText", &SetInfo::setNumText);
}

// showStar is not bound by name; it is reached only through the callback that onEnable passes to
// the count.
void describe(eng::TypeBuilder<LevelUp>& t) {
    t.name("LevelUp").base<VelaAnimateClose>();
    t.field("starCollectAnchor", &LevelUp::starCollectAnchor);
    t.field("roundText", &LevelUp::roundText);
}

}  // namespace game
