// The round panels from their real templates: the distance beyond the gear's straight flight,
// the round number, target score and top-level note, the level lines of each mode, the best
// scores, the rival's portrait, and the enlarger offer hidden while the enlarger runs.

#include <gtest/gtest.h>

#include <cmath>

#include "SelectionFixture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/AppData.h"
#include "game/content/ContentEnums.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/RivalOriginalData.h"
#include "game/match/MissionRules.h"
#include "game/screens/MissionSlot.h"
#include "game/screens/RoundInfoPanels.h"
#include "game/screens/RoundLevelInfos.h"
#include "game/screens/RoundRecords.h"
#include "game/shooting/TargetProvider.h"

namespace selection_test {
namespace {

using game::VelaGameMode;

// Puts a bare transform in place as the game's current target, so that the distance panel has a
// position to measure. A test about the time before a match sets that pointer back to null itself.
class RoundInfoTest : public Selection {
protected:
    RoundInfoTest() {
        target = &eng::GameObject::Create("Target").transform();
        game().currentTarget = target;
    }
    // The combined straight-flight range of the equipped gear.
    float range() {
        // The combined options are refreshed before the read, so the range belongs to the gear as
        // it is equipped now.
        data->UpdateFinalOption();
        return static_cast<float>(game().GetFinalOptionAmt(game::ItemOptionType::Range));
    }
    // The screen must contain a T. A fatal ASSERT_NE cannot stand here, because gtest allows those
    // only in functions that return void, and this one returns a reference.
    template <typename T>
    T& part(eng::GameObject& screen) {
        T* c = screen.GetComponentInChildren<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Makes a label under the canvas for the components a test builds by hand, whose label fields
    // no template fills in.
    eng::Text& text(const std::string& name) {
        return eng::GameObject::Create(name, canvas->transform()).AddComponent<eng::Text>();
    }
    // Does not own the object. Tests move it along z to change the shooting distance.
    eng::Transform* target = nullptr;
};

// Every depth is an offset from the measured range, so the cases do not depend on the numbers of
// the starting gear.
TEST_F(RoundInfoTest, TheDistancePanelShowsHowFarTheTargetStandsBeyondTheStraightFlight) {
    game().SelectSingleSeason(0);
    game().SelectSingleRound(0);
    const float r = range();
    ASSERT_GT(r, 1.0f);
    struct Case {
        float depth;
        std::string over;  // the over-range line, empty when the flight reaches
        float width;
    };
    // The line shows whole metres while the gauge uses the unrounded excess. With a range of 50
    // the target stands at 65.4: the text says 15, and the gauge fills 15.4 / 65.4, about 0.24 of
    // its width.
    const float far = r + 15.4f;
    // The last case expects the 0.06 floor, which holds only while 1.2 / (r + 1.2) is smaller than
    // that, so r must be above 18.8. At a range of 50 the true share would be about 0.023.
    const Case cases[] = {
        {far, game::Localization::shared().format("overRange", {std::int64_t{15}}),
         game::RoundInfoDist::kGaugeWidth * (15.4f / far)},
        {r - 5, "", 0},
        {r + 0.4f, "", 0},  // rounds to less than one metre over
        // Just over: the gauge keeps its smallest share.
        {r + 1.2f, game::Localization::shared().format("overRange", {std::int64_t{1}}),
         game::RoundInfoDist::kGaugeWidth * 0.06f},
    };
    eng::GameObject& screen = open("roundInfo_single");
    auto& panel = part<game::RoundInfoDist>(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        // The target moves before the panel is reopened, because the opening is what makes it
        // measure again.
        target->setPosition({0, 0, c.depth});
        reopen(screen);
        EXPECT_EQ(panel.distText->text, eng::format::composite("{0:0}m", {static_cast<double>(c.depth)}));
        EXPECT_EQ(panel.overText->text, c.over);
        EXPECT_NEAR(panel.overGaugeImage->gameObject().GetComponent<eng::RectTransform>()->sizeDelta.x, c.width, 0.01);
    }
}

// Indices count from zero and labels from one: round 3 reads "4" and level 2 reads "3".
TEST_F(RoundInfoTest, TheSingleRoundPanelShowsTheRoundTheTargetScoreTheLevelAndTheBestScore) {
    game().gameMode = VelaGameMode::single;
    game().SelectSingleSeason(0);
    // A reference into the profile's own record, so the later change of level reaches the panel
    // without selecting the round again.
    auto& round = profile().recordData.singleSeasonInfo[0].roundInfo[3];
    round.isUnlock = true;
    round.currentLevel = 2;
    round.SetBestScore(4321);
    game().SelectSingleRound(3);
    eng::GameObject& screen = open("roundInfo_single");
    auto& info = part<game::RoundInfoSingle>(screen);
    EXPECT_EQ(info.roundNumText->text, "4");
    EXPECT_EQ(info.roundTargetScore->text, std::to_string(game().GetTargetScore()));
    EXPECT_EQ(info.msgTab->GetCurrentTab(), 0);
    EXPECT_EQ(info.roundMaxLevelDesc->text,
              game::Localization::shared().format("singleMaxLevelDesc", {std::int64_t{100}}));
    EXPECT_TRUE(info.adBtn->activeSelf());
    auto& level = part<game::RoundSingleLvInfo>(screen);
    EXPECT_EQ(level.levelNumText->text, "3");
    // The bonus table is read with the zero-based level, so entry 2 belongs to the level shown as
    // 3.
    EXPECT_EQ(level.scoreBonusText->text,
              eng::format::composite("SCORE x {0:0.0}", {static_cast<double>(data->appData.scoreBonusByLevel.at(2))}));
    EXPECT_EQ(part<game::SingleRoundBestScore>(screen).bestScoreText->text, "4,321");

    // At the top level the other note shows; while the enlarger runs its offer is hidden.
    round.currentLevel = 9;
    // One reading of the clock serves both ends of the bonus window. The window is stored as OLE
    // automation dates, and the reopening falls well inside its ten minutes.
    const eng::DateTime now = eng::DateTime::Now();
    profile().startEnlargerBonusTime = now.ToOADate();
    profile().endEnlargerBonusTime = now.AddMinutes(10).ToOADate();
    reopen(screen);
    EXPECT_EQ(info.msgTab->GetCurrentTab(), 1);
    EXPECT_FALSE(info.adBtn->activeSelf());
}

// Before the match no target stands: the panel measures the round's own distance. The mission
// list shows the round's three missions and lights a star as soon as one is cleared.
TEST_F(RoundInfoTest, TheSinglePanelListsTheMissionsAndMeasuresTheRoundBeforeItsTargetStands) {
    // Takes away the target that the fixture set up, leaving the panel only the selected round to
    // measure from.
    game().currentTarget = nullptr;
    game().gameMode = VelaGameMode::single;
    game().SelectSingleSeason(0);
    game().SelectSingleRound(2);
    eng::GameObject& screen = open("roundInfo_single");
    const float depth = game::TargetProvider::RoundTargetDist(game());
    EXPECT_EQ(part<game::RoundInfoDist>(screen).distText->text,
              eng::format::composite("{0:0}m", {static_cast<double>(depth)}));

    auto& round = *game().currentSingleRound();
    // Fatal, because the lines below index three missions.
    ASSERT_EQ(round.missonInfo.size(), 3u);
    // Only the middle mission is cleared, so a list that filled its stars from the left, or lit
    // them by count, would fail.
    round.missonInfo[1].isClear = true;
    reopen(screen);
    auto& list = part<game::MissionSlot>(screen);
    ASSERT_EQ(list.missionDescText.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.missionDescText[i]->text, game::GetMissionDesc(round.missonInfo[i])) << i;
        EXPECT_FALSE(list.missionDescText[i]->text.empty()) << i;
        EXPECT_EQ(list.missionCompleteStar[i]->gameObject().activeSelf(), i == 1) << i;
    }
    round.missonInfo[2].isClear = true;
    // There is no reopening here: the event alone has to make the open list read the missions
    // again.
    game().OnMissionStepChange.doAction();
    EXPECT_TRUE(list.missionCompleteStar[2]->gameObject().activeSelf()) << "lit while the panel is up";
}

// The count comes from the round's record, and the score event only tells the panel to read it.
// The record therefore has to be written before the event is raised.
TEST_F(RoundInfoTest, TheHuntingPanelFollowsTheBullseyesAgainstTheMission) {
    game().gameMode = VelaGameMode::hunting;
    game().SelectHuntingSeason(0);
    game().SelectHuntingRound(0);
    auto& round = *game().currentHuntingRound();
    // Set before the screen opens, so that the required number is already there when the panel
    // first fills its labels.
    round.missionNumber = 4;
    eng::GameObject& screen = open("roundInfo_hunting");
    auto& mission = part<game::RoundHuntingMissionInfo>(screen);
    EXPECT_EQ(mission.currentBullseyeCountText->text, "0");
    EXPECT_EQ(mission.reqBullseyeNumText->text, " / 4");
    EXPECT_EQ(mission.levelNumText->text, "1");
    round.lastBullseyeCount = 2;
    game().playerAnimalData.OnScoreChange.doAction();
    EXPECT_EQ(mission.currentBullseyeCountText->text, "2");
    // Hidden, it no longer follows.
    screen.SetActive(false);
    // The new count must differ from the 2 on screen, or a panel that still listened would go
    // unnoticed.
    round.lastBullseyeCount = 3;
    game().playerAnimalData.OnScoreChange.doAction();
    EXPECT_EQ(mission.currentBullseyeCountText->text, "2");
}

// Covers both states of the panel: below the top level it counts wins towards the next one, and at
// level index 9, shown as 10, the trophy and the count go and "MAX" takes the place of the
// requirement.
TEST_F(RoundInfoTest, TheDuelPanelShowsTheRivalTheWinsToTheNextLevelAndMaxAtTheTop) {
    game().gameMode = VelaGameMode::dual;
    game().SelectDualSeason(0);
    game().SelectDualRound(0);
    auto& round = *game().currentDualRound();
    round.winNumber = 1;
    eng::GameObject& screen = open("roundInfo_duel");
    auto& info = part<game::RoundInfoDuel>(screen);
    auto& level = part<game::RoundDuelLvInfo>(screen);
    EXPECT_TRUE(info.trophyObj->activeSelf());
    EXPECT_EQ(info.msgTab->GetCurrentTab(), 0);
    EXPECT_EQ(level.currentWinCountText->text, "1");
    // The required wins are looked up by the current level, which is still 0 here.
    EXPECT_EQ(level.reqWinNumText->text, "/" + std::to_string(data->appData.reqWinPerLevel.at(0)));
    const game::RivalOriginalData* rival = game().GetCurrentRivalData();
    ASSERT_NE(rival, nullptr);
    auto& portrait = part<game::RivalIconSlot>(screen);
    EXPECT_EQ(portrait.playerIcon->texture, rival->faceSprite);
    EXPECT_EQ(portrait.playerNameText->text, loc(rival->name));
    // The search can return several slots, so the object's name is checked before its picture is
    // compared with the player's equipped character.
    auto* me = screen.GetComponentsInChildren<game::PlayerIconSlot>(true).front();
    ASSERT_EQ(me->gameObject().name(), "Player");
    EXPECT_EQ(me->playerIcon->texture, profile().GetEquippedItem(game::ItemType::character)->itemSprite);

    round.currentLevel = 9;
    reopen(screen);
    EXPECT_FALSE(info.trophyObj->activeSelf());
    EXPECT_EQ(info.msgTab->GetCurrentTab(), 1);
    EXPECT_EQ(level.currentWinCountText->text, "");
    EXPECT_EQ(level.reqWinNumText->text, "MAX");
    EXPECT_EQ(level.levelNumText->text, "10");
}

// Only the mode is set and no season or round is selected, so each panel has to open without a
// round to read and leave its label empty.
TEST_F(RoundInfoTest, PanelsWithoutACurrentRoundShowNothing) {
    game().gameMode = VelaGameMode::single;
    eng::GameObject& screen = open("roundInfo_single");
    EXPECT_EQ(part<game::RoundInfoSingle>(screen).roundNumText->text, "");
    EXPECT_EQ(part<game::RoundSingleLvInfo>(screen).levelNumText->text, "");
    EXPECT_EQ(part<game::SingleRoundBestScore>(screen).bestScoreText->text, "");
}

TEST_F(RoundInfoTest, TheLevelLineFollowsTheModeBeingPlayedAndTheRecordsShowTheirScores) {
    auto& holder = eng::GameObject::Create("Info", canvas->transform());
    // The labels are assigned after the component is added, so it is the switching off and on in
    // the loop that fills them.
    auto& line = holder.AddComponent<game::LevelInfo>();
    line.levelNumText = &text("Level");
    line.levelBonusText = &text("Bonus");
    // A single round and a hunting round are both selected at once, at levels 0 and 4. Only the
    // mode can then decide whether the line reads "1" or "5".
    game().SelectSingleSeason(0);
    game().SelectSingleRound(0);
    profile().recordData.huntingSeasonInfo[0].roundInfo[0].currentLevel = 4;
    game().SelectHuntingSeason(0);
    game().SelectHuntingRound(0);
    struct Case {
        VelaGameMode mode;
        std::string level;  // empty: the line is left as it was
    };
    const Case cases[] = {{VelaGameMode::single, "1"}, {VelaGameMode::hunting, "5"}, {VelaGameMode::elite, ""}};
    for (const Case& c : cases) {
        game().gameMode = c.mode;
        // Without this the "5" of the hunting case would still stand in the elite case, where the
        // line is not written at all.
        line.levelNumText->text.clear();
        holder.SetActive(false);
        holder.SetActive(true);
        EXPECT_EQ(line.levelNumText->text, c.level);
    }

    auto& season = holder.AddComponent<game::SingleSeasonInfo>();
    season.seasonNameText = &text("Season");
    season.totalScore = &text("Total");
    // The only score recorded in this season, so the season's total must equal it. Season index 2
    // is shown as "SEASON 3".
    profile().recordData.singleSeasonInfo[2].roundInfo[1].SetBestScore(2050);
    season.UpdateInfo(2);
    EXPECT_EQ(season.seasonNameText->text, "SEASON 3");
    EXPECT_EQ(season.totalScore->text, "2,050pts");

    auto& elite = eng::GameObject::Create("Elite", canvas->transform()).AddComponent<game::RoundEliteGameInfo>();
    elite.totalScoreText = &text("EliteTotal");
    elite.bestScoreText = &text("EliteBest");
    elite.dailyScoreText = &text("EliteDaily");
    // Three different values, so that a score shown in the wrong label would be noticed. They are
    // set before the object is switched on again, which refreshes the labels.
    profile().eliteTargetGameData.TotalScore(5000);
    profile().eliteTargetGameData.BestScore(700);
    profile().eliteTargetGameData.DailyBestScore(65);
    elite.gameObject().SetActive(false);
    elite.gameObject().SetActive(true);
    EXPECT_EQ(elite.totalScoreText->text, "5,000");
    EXPECT_EQ(elite.bestScoreText->text, "700");
    EXPECT_EQ(elite.dailyScoreText->text, "65");
}

}  // namespace
}  // namespace selection_test
