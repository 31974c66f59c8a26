// An elite game played in the match scene by a finger on the screen: good shots build the combo
// and the score with the speed of each shot, the first miss opens the continue offer, the paid
// continue shoots on with the score kept, the second miss ends the game on its result screen and
// the profile keeps the scores and the ring coins, the daily rank panel follows the best and its
// switch hides and shows it; the elite bar's pause panel leaves the match. A new player's first
// bow, whose arrow drops before the target, still scores with a centred aim.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "MatchFixture.h"
#include "engine/base/Format.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/ItemOriginalData.h"
#include "game/core/VelaGameMode.h"
#include "game/match/DataClass.h"
#include "game/match/ScoreData.h"
#include "game/offers/EliteContinueDlg.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/rank/RankRows.h"
#include "game/screens/EliteScoreboard.h"
#include "game/shooting/TargetMover.h"

namespace play_test {
namespace {

// What the player expects of an elite game's shots, kept apart from the game's own count.
struct Tally {
    int combo = 0;
    int score = 0;
    int rings = 0;  // the coins: ring scores of the shots that scored

    // The points of one shot worth `ring`, released `seconds` after the aim began.
    int add(int ring, float seconds) {
        combo = ring >= 10 ? combo + 1 : 0;
        const int comboBonus = std::clamp(combo, 1, 5);
        const int speed = seconds < 1 ? 10 : seconds < 2 ? 4 : seconds < 3 ? 2 : 1;
        const int points = ring >= 9 ? ring * comboBonus * speed : 0;
        score += points;
        rings += ring;
        return points;
    }
};

class EliteGame : public Match {
protected:
    // A bow whose straight flight reaches the elite target at 30 m, so a centred aim holds.
    void SetUp() override { start("bw03"); }
    // `bow` empty: a new player's gear.
    void start(const std::string& bow) {
        Match::SetUp();
        profile().CoinNum(5000);
        if (!bow.empty()) profile().EquipItem(bow);
        enterMatch(game::VelaGameMode::elite);
        ASSERT_TRUE(untilStory("waitForAim")) << story();
    }
    game::UserData& profile() const { return *game::DataClass::Instance()->userData(); }

    // One shot at `mark` and its judge: back waiting for the next shot, at the continue offer, or
    // at the game's end.
    int shootAndScore(glm::vec2 mark) {
        shoot(mark);
        EXPECT_TRUE(until([&] {
            const std::string s = story();
            return s == "waitForAim" || s == "continue-elite" || s == "gameOver-elite";
        })) << story();
        const int ring = game::ScoreData::GetScoreByDist(match().currenHitDistance, 12);
        const int points = tally.add(ring, match().shotEndTime - match().shotStartTime);
        EXPECT_EQ(match().EliteTargetScore(), tally.score) << "a shot worth " << ring;
        EXPECT_EQ(match().EliteTargetCombo(), tally.combo);
        EXPECT_EQ(boardLabel("Score"), std::to_string(tally.score));
        // The newest slot of the board shows what the shot earned.
        const auto& slots =
            named("scoreboardEliteTarget").GetComponent<game::ScoreboardEliteTarget>()->scoreSlot;
        const game::ScoreEliteSlot* newest =
            slots.at(static_cast<std::size_t>(match().currentShotCount) % slots.size()).get();
        if (ring >= 9) {
            EXPECT_EQ(newest->scoreText->text, "+" + std::to_string(points));
        }
        if (tally.combo > 0) {
            EXPECT_EQ(boardLabel("Combo/Count"), std::to_string(tally.combo));
        }
        return points;
    }
    // A label of the elite board itself (its shot slots have labels of the same names).
    std::string boardLabel(const std::string& child) const { return labelAt("scoreboardEliteTarget", child); }
    std::string playerRankScore() const {
        auto* row =
            named("rankUI").transform().Find("Shown/Row2")->gameObject().GetComponent<game::DailyRankSlot>();
        return row && row->scoreText ? row->scoreText->text : "<no player row>";
    }
    game::EliteContinueDlg* continueOffer() const {
        auto* offer = eng::FindObjectOfType<game::EliteContinueDlg>();
        return offer && offer->gameObject().activeInHierarchy() ? offer : nullptr;
    }

    Tally tally;
};

// A new player's first bow flies straight for 20 m, so at the elite target's 30 m its arrow has
// begun to drop.
class EliteGameWithStartingGear : public EliteGame {
protected:
    void SetUp() override { start(""); }
};

TEST_F(EliteGame, GoodShotsScoreAMissIsContinuedOnceAndTheSecondEndsTheGame) {
    EXPECT_TRUE(named("inGameMenuEliteTarget").activeSelf());
    EXPECT_FALSE(named("inGameMenu").activeSelf());
    EXPECT_TRUE(named("scoreboardEliteTarget").activeSelf());
    EXPECT_EQ(boardLabel("Shot"), "1");
    EXPECT_THROW(labelOf("scoreboardEliteTarget", "Score"), std::logic_error) << "the board's and its slots'";
    EXPECT_EQ(labelOf("distHUD", "Dist"), "30M");
    const int totalBefore = profile().eliteTargetGameData.TotalScore();
    const int coinsBefore = profile().CoinNum();
    const int continueCost = game::DataClass::Instance()->appData.eliteContinueCost.amount;

    // Four shots at the centre of a standing target that shrinks with every shot.
    float lastSize = 1e9f;
    for (int shot = 0; shot < 4; ++shot) {
        const float size = match().currentTarget->localScale().x;
        EXPECT_LT(size, lastSize) << shot;
        lastSize = size;
        EXPECT_EQ(match().currentTarget->gameObject().GetComponent<game::TargetMover>(), nullptr) << shot;
        EXPECT_GT(shootAndScore({0, 0}), 0) << shot;
        ASSERT_EQ(story(), "waitForAim") << shot;
        EXPECT_EQ(boardLabel("Shot"), std::to_string(shot + 2));
    }
    EXPECT_EQ(tally.combo, 4) << "centre shots build the combo";
    // The daily rank panel stands beside the game, the player's row at the new daily best.
    ASSERT_TRUE(named("rankUI").activeSelf());
    seconds(0.5f);
    EXPECT_EQ(playerRankScore().rfind(eng::format::number(tally.score, "N0") + "<", 0), 0u)
        << playerRankScore();
    EXPECT_EQ(match().PlayerRemainArrow(), 2000000000) << "no arrow is ever spent";

    // The fifth target moves; shot well wide of it, it is a miss, and the offer comes up.
    auto* mover = match().currentTarget->gameObject().GetComponent<game::TargetMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->isStart);
    EXPECT_EQ(shootAndScore({1.5f, 0}), 0);
    ASSERT_EQ(story(), "continue-elite");
    game::EliteContinueDlg* offer = continueOffer();
    ASSERT_NE(offer, nullptr);
    seconds(0.5f);  // its opening clip
    tapMiddle(*offer->transform().Find("Panel/Pay"));

    // Paid, the game goes on with its score, at a standing target again.
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(profile().CoinNum(), coinsBefore - continueCost);
    EXPECT_EQ(match().EliteTargetScore(), tally.score);
    EXPECT_EQ(match().currentTarget->gameObject().GetComponent<game::TargetMover>(), nullptr);
    EXPECT_TRUE(named("scoreboardEliteTarget").transform().Find("SecondGame")->gameObject().activeSelf());
    seconds(1);
    EXPECT_EQ(continueOffer(), nullptr);

    EXPECT_GT(shootAndScore({0, 0}), 0);
    // The second miss ends the game without an offer.
    EXPECT_EQ(shootAndScore({1.5f, 0}), 0);
    ASSERT_EQ(story(), "gameOver-elite");
    seconds(1);
    EXPECT_EQ(continueOffer(), nullptr);
    EXPECT_TRUE(named("resultEliteTarget").activeSelf());
    EXPECT_FALSE(named("scoreboardEliteTarget").activeSelf());
    EXPECT_FALSE(named("rankUI").activeSelf());
    const auto& elite = profile().eliteTargetGameData;
    EXPECT_EQ(elite.BestScore(), tally.score);
    EXPECT_EQ(elite.DailyBestScore(), tally.score);
    EXPECT_EQ(elite.TotalScore(), totalBefore + tally.score);
    EXPECT_EQ(profile().CoinNum(), coinsBefore - continueCost + tally.rings);
    seconds(2);  // the counts run on
    EXPECT_EQ(labelOf("resultEliteTarget", "Score"), std::to_string(tally.score));

    tapButton("resultEliteTarget", "Exit");
    frames(2);
    EXPECT_EQ(story(), "leave");
    EXPECT_EQ(flow(), "title");
}

TEST_F(EliteGame, AContinueLeftToRunOutEndsTheGameAtTheFirstMiss) {
    const int coinsBefore = profile().CoinNum();
    EXPECT_EQ(shootAndScore({1.5f, 0}), 0);
    ASSERT_EQ(story(), "continue-elite");
    ASSERT_NE(continueOffer(), nullptr);
    ASSERT_TRUE(untilStory("gameOver-elite", 10)) << story();
    seconds(1);
    EXPECT_EQ(continueOffer(), nullptr);
    EXPECT_TRUE(named("resultEliteTarget").activeSelf());
    EXPECT_EQ(profile().CoinNum(), coinsBefore + tally.rings) << "nothing paid for a continue not taken";
}

TEST_F(EliteGame, TheEliteBarsBackKeyOpensTheElitePauseWhoseExitLeavesTheMatch) {
    pressBack();
    frames(2);
    EXPECT_TRUE(named("pauseEliteTarget").activeSelf());
    EXPECT_FALSE(named("pauseSingle").activeSelf());
    EXPECT_EQ(story(), "waitForAim");
    seconds(0.5f);
    tapButton("pauseEliteTarget", "Exit");
    // Signed in, the score is sent first and the match left a moment later.
    EXPECT_TRUE(until([&] { return flow() == "title"; }, 2)) << flow();
}

TEST_F(EliteGameWithStartingGear, CentredShotsScoreEnoughToGoOn) {
    const game::ItemOriginalData* bow = profile().GetEquippedItem(game::ItemType::bow);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->id, "bw01");
    EXPECT_LT(match().GetFinalOptionAmt(game::ItemOptionType::Range), 30) << "the arrow drops before the target";
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_GT(shootAndScore({0, 0}), 0) << shot;
        EXPECT_GE(game::ScoreData::GetScoreByDist(match().currenHitDistance, 12), 9) << shot;
        ASSERT_EQ(story(), "waitForAim") << shot;
    }
}

TEST_F(EliteGame, TheRankPanelsSwitchHidesItBesideTheGameAndShowsItAgainUpToDate) {
    game::SettingData& settings = *game::SettingData::Instance();
    eng::GameObject& shown = named("rankUI").transform().Find("Shown")->gameObject();
    eng::GameObject& hidden = named("rankUI").transform().Find("ShowBtn")->gameObject();
    ASSERT_TRUE(shown.activeInHierarchy());
    tapButton("rankUI", "HideBtn");
    EXPECT_EQ(settings.rankDisplay, 0);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_EQ(story(), "waitForAim") << "a tap on the switch is no shot";

    // Hidden, the panel stays so while the daily best rises.
    EXPECT_GT(shootAndScore({0, 0}), 0);
    ASSERT_EQ(story(), "waitForAim");
    EXPECT_FALSE(shown.activeSelf());

    tapButton("rankUI", "ShowBtn");
    EXPECT_EQ(settings.rankDisplay, 1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    seconds(0.5f);
    EXPECT_EQ(playerRankScore().rfind(eng::format::number(tally.score, "N0") + "<", 0), 0u) << playerRankScore();
}

}  // namespace
}  // namespace play_test
