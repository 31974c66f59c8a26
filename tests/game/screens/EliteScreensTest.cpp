// The elite board and result from the real template over an elite game played by the real
// rules: each shot's slot with its points, breakdown and time, the slots moving down as new
// shots come, the combo, the score and the bests; the result's bests and their markers.

#include "ScreenFixture.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/ShotResults.h"
#include "game/screens/EliteScoreboard.h"

namespace {

using screens_test::ScreenTest;

// Elite shots are played through the game's own rules, then the board and the result panel are
// read by object name. A shot is worth its score times the combo times a speed factor, and the
// board keeps the latest shots in a ring of four slots. The fixture sets the elite mode before
// each test, shootElite plays one shot to its judgement, and the slot helpers find a shot's slot
// and its height.
class Elite : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below use the game data. The mode is set
        // before the reset so that the round is reset as an elite one.
        ScreenTest::SetUp();
        g().gameMode = game::VelaGameMode::elite;
        call("ResetRoundData");
    }
    // Plays one whole shot: ready, aim for the given seconds, land at distance d from the centre,
    // score, judge. It returns 0 when the game goes on and 1 when the shot ended it. In these
    // tests a distance of 0 scores 12, 0.05 scores 10 and 0.25 misses.
    int shootElite(float d, float seconds) {
        prepareShot(40);
        aimAndRelease(5.0f, seconds, "ShotArrowElitTarget");
        landAt(d);
        game::ShotResult(data());
        engine.tick(0.01f);
        return callInt("JudgeShotResult");
    }
    game::ScoreEliteSlot& slot(int i) {
        return *named("scoreboardEliteTarget")
                    .transform()
                    .Find("Slot" + std::to_string(i))
                    ->gameObject()
                    .GetComponent<game::ScoreEliteSlot>();
    }
    float slotY(int i) { return slot(i).gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.y; }
};

TEST_F(Elite, ASlotWritesThePointsTheirBreakdownAndTheTime) {
    show("scoreboardEliteTarget");
    struct Case {
        int score, combo;
        float time;
        const char *points, *breakdown, *seconds;
    };
    // Points are score x combo x speed: 10 x 3 x 10 = 300 at 0.8 seconds, and 9 x 1 x 2 = 18 at
    // 2.5. The breakdown leaves out a factor of one, so the last case shows only 10 x 4.
    const Case cases[] = {
        {10, 3, 0.8f, "+300", "10<color=#ffdd00><size=14>x</size>3</color><size=14>x</size>10", "0.8sec"},
        {9, 0, 2.5f, "+18", "9<size=14>x</size>2", "2.5sec"},  // no combo counts as one
        {12, 7, 3.2f, "+60", "12<color=#ffdd00><size=14>x</size>5</color>", "3.2sec"},  // at most 5, no speed
        {10, 1, 1.0f, "+40", "10<size=14>x</size>4", "1.0sec"},
    };
    // One slot is reused for all the cases, so each Init must also overwrite what the case before
    // it left behind.
    game::ScoreEliteSlot& s = slot(0);
    for (const Case& c : cases) {
        s.Init(c.score, c.combo, c.time);
        EXPECT_TRUE(s.gameObject().activeSelf());
        EXPECT_EQ(s.scoreText->text, c.points) << c.score << " x " << c.combo;
        EXPECT_EQ(s.bonusText->text, c.breakdown) << c.score << " x " << c.combo;
        EXPECT_EQ(s.timeText->text, c.seconds) << c.time;
    }
    s.Init(-1, 2, 0.5f);
    EXPECT_FALSE(s.gameObject().activeSelf()) << "no score: no slot";
}

TEST_F(Elite, EachShotSlidesInAtTheTopAndTheOldestLeaves) {
    show("scoreboardEliteTarget");
    const std::string board = "scoreboardEliteTarget";
    // The board numbers shots from 1 while the game data counts them from 0, hence the + 1 at the
    // end of this test.
    EXPECT_EQ(text(board, "Shot"), "1");
    EXPECT_EQ(text(board, "Score"), "0");
    EXPECT_FALSE(shown(board, "Combo"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shown(board, "Slot" + std::to_string(i)));

    ASSERT_EQ(shootElite(0.05f, 0.8f), 0);  // 10 x combo 1 x speed 10
    EXPECT_EQ(text(board, "Score"), "100");
    EXPECT_EQ(text(board, "Best"), std::to_string(profile().eliteTargetGameData.DailyBestScore()));
    // The shot count modulo 4 picks the slot, so the slots are reused in turn and a shot's slot
    // index says nothing about its height on the board.
    const int first = g().currentShotCount % 4;
    EXPECT_TRUE(shown(board, "Slot" + std::to_string(first)));
    EXPECT_EQ(slot(first).scoreText->text, "+100");
    // The newest slot sits at -112 and each older one 50 lower, so the next shot pushes this one
    // to -162.
    EXPECT_FLOAT_EQ(slotY(first), -112);
    EXPECT_TRUE(shown(board, "Combo"));
    // The newest slot hangs below the board and its combo line rather than over them.
    auto drawn = [](const eng::GameObject& o) { return o.GetComponent<eng::RectTransform>()->screenRect(); };
    // A screen rectangle holds x, y, width and height with y growing upwards. So y + w is the
    // slot's top edge, which must not pass the lower edge of what stands above it.
    const glm::vec4 newest = drawn(slot(first).gameObject());
    for (const glm::vec4 above : {drawn(named(board)), drawn(named(board).transform().Find("Combo")->gameObject())})
        EXPECT_LE(newest.y + newest.w, above.y) << "slot top " << newest.y + newest.w << ", above from " << above.y;
    EXPECT_EQ(text(board, "Combo/Count"), "1");

    ASSERT_EQ(shootElite(0.0f, 1.5f), 0);  // 12 x 2 x 4
    const int second = g().currentShotCount % 4;
    EXPECT_EQ(slot(second).scoreText->text, "+96");
    EXPECT_FLOAT_EQ(slotY(second), -112) << "the newest on top";
    EXPECT_FLOAT_EQ(slotY(first), -162) << "the one before moves down";
    // The slot's child is scaled, not the slot itself, so older shots look smaller.
    EXPECT_FLOAT_EQ(slot(first).transform().GetChild(0).localScale().x, 0.9f);

    ASSERT_EQ(shootElite(0.15f, 2.5f), 0);
    ASSERT_EQ(shootElite(0.05f, 0.5f), 0);
    // After four shots the first is the oldest. It is switched off only when its slide has ended,
    // so time must pass before the check.
    frames(0.3f);
    EXPECT_FALSE(slot(first).gameObject().activeSelf()) << "the fourth back goes after the slide";
    // The match controller's shot standby asks for the new shot number by name.
    named(board).SendMessage("UpdateShotCount");
    EXPECT_EQ(text(board, "Shot"), std::to_string(g().currentShotCount + 1));
}

TEST_F(Elite, TheResultShowsTheBestsAndMarksTheNewOnes) {
    // A best far above what two shots can reach is set first, so only the daily best can be new.
    profile().eliteTargetGameData.BestScore(5000);
    ASSERT_EQ(shootElite(0.05f, 0.8f), 0);
    ASSERT_EQ(shootElite(0.0f, 1.5f), 0);
    ASSERT_EQ(shootElite(0.25f, 0.5f), 1);  // a miss ends it
    call("EndRound", {false});
    show("resultEliteTarget");
    const auto& elite = profile().eliteTargetGameData;
    // The two hits give 10 x 1 x 10 = 100 and 12 x 2 x 4 = 96, and the miss adds nothing.
    EXPECT_EQ(text("resultEliteTarget", "Score"), "196");
    EXPECT_EQ(text("resultEliteTarget", "Daily"), "196");
    EXPECT_EQ(text("resultEliteTarget", "Best"), "5,000");
    EXPECT_EQ(text("resultEliteTarget", "Total"), eng::format::number(elite.TotalScore(), "N0"));
    EXPECT_TRUE(shown("resultEliteTarget", "NewDaily"));
    EXPECT_FALSE(shown("resultEliteTarget", "NewBest"));
}

}  // namespace
