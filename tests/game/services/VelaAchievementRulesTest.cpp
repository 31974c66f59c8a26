// The rules of one achievement record and of the list: goals, hidden and step records, what is
// reported when, what a stored list and the service's states change.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "engine/base/Errors.h"

namespace {

using achievementtest::AchievementTest;

TEST_F(AchievementTest, AGoalOfThreeReportsOnItsThirdStepAndOnlyOnce) {
    // Rebuilds the list from the given records. The second argument is the goal, here 3.
    restart({authored("three", 3)});
    service.signedIn = true;
    // Setting the count to 2 by hand makes the single Increase below the one that reaches 3.
    entity("three").currentStep = 2;
    entity("three").Increase(1);
    // The report goes out within Increase itself, while completion is looked at after the frames
    // have run.
    EXPECT_EQ(service.callsOf("reportProgress").size(), 1u);
    frames();
    EXPECT_TRUE(entity("three").isComplete);
    // A step past the goal changes nothing: the count stays at 3 and no second report joins the
    // first.
    entity("three").Increase(1);
    frames();
    EXPECT_EQ(entity("three").currentStep, 3);
    EXPECT_EQ(service.callsOf("reportProgress").size(), 1u);
}

TEST_F(AchievementTest, HiddenRecordsNeverReportAndRevealingMakesThemReportable) {
    // The flags after the goal are, in order: step record, reported at once, hidden.
    restart({authored("secret", 1, false, true, true)});
    service.signedIn = true;
    // Five steps against a goal of 1, so being hidden is the one thing left that holds the report
    // back.
    entity("secret").currentStep = 5;
    entity("secret").Increase(1);
    manager->FireAchievement(true);
    frames();
    EXPECT_TRUE(service.calls.empty());
    EXPECT_FALSE(entity("secret").isComplete);
    // Revealing takes the identifier with its "ach." prefix, while entity() and Advance take the
    // bare name.
    manager->RevealAchievement("ach.secret");
    manager->FireAchievement(true);
    frames();
    EXPECT_TRUE(entity("secret").isComplete);
}

TEST_F(AchievementTest, AStepRecordDropsBackToZeroEachTimeItReports) {
    restart({authored("steps", 2, true)});
    service.signedIn = true;
    // With a goal of 2 the count runs 1, 2 and back to 0, then the same again, so four steps make
    // two increments and leave nothing over.
    for (int i = 0; i < 4; ++i)
        manager->Advance("steps", 1);
    frames();
    EXPECT_EQ(entity("steps").currentStep, 0);
    EXPECT_FALSE(entity("steps").isComplete);
    ASSERT_EQ(service.callsOf("increment").size(), 2u);
    EXPECT_EQ(service.callsOf("increment")[0].id, "ach.steps");
}

TEST_F(AchievementTest, AStepRecordWithoutALimitSendsTheStepsTakenOfflineAndNothingWhenThereAreNone) {
    // A goal of -1 stands for no limit, so reaching a goal can't be what triggers the sending.
    restart({authored("endless", -1, true)});
    service.signedIn = true;
    manager->FireAchievement(true);
    EXPECT_TRUE(service.calls.empty());
    // The three steps taken while signed out pile up in the record. Signing in sends them as one
    // increment of 3, not three of 1, and the count returns to 0.
    service.signedIn = false;
    for (int i = 0; i < 3; ++i)
        manager->Advance("endless", 1);
    service.signedIn = true;
    manager->OnSignedIn();
    frames();
    ASSERT_EQ(service.callsOf("increment").size(), 1u);
    EXPECT_DOUBLE_EQ(service.callsOf("increment")[0].value, 3);
    EXPECT_EQ(entity("endless").currentStep, 0);
}

TEST_F(AchievementTest, ARecordNotReportedAtOnceWaitsForTheGeneralReport) {
    restart({authored("later", 1, false, false)});
    service.signedIn = true;
    // The goal of 1 is reached here, yet no call may follow, because the fourth argument turned
    // off reporting at once.
    manager->Advance("later", 1);
    frames();
    EXPECT_TRUE(service.calls.empty());
    manager->FireAchievement(true);
    frames();
    EXPECT_TRUE(entity("later").isComplete);
}

TEST_F(AchievementTest, StoredStateIsOverlaidByNameAndRecordsNoLongerAuthoredAreDropped) {
    restart({authored("kept", 5), authored("gone", 1)});
    manager->Advance("kept", 2);
    manager->Advance("gone", 1);
    // The second restart reads what the first list stored: "kept" returns with 2 of its 5 steps,
    // "new" starts from 0.
    restart({authored("kept", 5), authored("new", 1)});
    ASSERT_EQ(manager->achieveEntity().size(), 2u);
    EXPECT_EQ(entity("kept").currentStep, 2);
    EXPECT_EQ(entity("new").currentStep, 0);
    EXPECT_EQ(manager->GetAchieveEntityByName("gone"), nullptr);
    EXPECT_EQ(manager->GetAchieveEntity("ach.kept"), &entity("kept"));
}

TEST_F(AchievementTest, TheServiceStatesCompleteAndRevealButNeverUndoLocalProgress) {
    restart({authored("done", 1), authored("hidden", 1, false, true, true), authored("ahead", 3)});
    // Two steps alone fall short of the goal of 3, so the completion checked below rests on this
    // unlock.
    manager->UnlockAchievement("ach.ahead");
    manager->Advance("ahead", 2);
    service.signedIn = true;
    // "ahead" is reported as not done, which must not take back the local unlock, and
    // "ach.unknown" matches no authored record.
    service.achievements = {{"ach.done", 100, false, true},
                            {"ach.hidden", 0, false, false},
                            {"ach.ahead", 0, false, false},
                            {"ach.unknown", 100, false, true}};
    // Starts empty, so a callback that never ran can't be mistaken for one that gave false.
    std::optional<bool> loaded;
    manager->OnSignedIn([&](bool found) { loaded = found; });
    frames();
    EXPECT_EQ(loaded, true);
    EXPECT_TRUE(entity("done").isComplete);
    EXPECT_FALSE(entity("hidden").isHidden);
    EXPECT_TRUE(entity("ahead").isComplete);

    service.achievements.clear();
    manager->OnSignedIn([&](bool found) { loaded = found; });
    frames();
    EXPECT_EQ(loaded, false);
}

TEST(AuthoredAchievements, EveryNameNeedsAnIdentifierInTheConfiguration) {
    EXPECT_EQ(game::AuthoredAchievements().size(), 18u);  // the shipped configuration has them all
    eng::Config partial(nlohmann::json::parse(R"({"gamesService": {"achievements": {"millionaire": "m"}}})"));
    try {
        game::AuthoredAchievements(partial);
        // FAIL returns from the test, so a call that throws nothing can't slip past the checks in
        // the catch.
        FAIL() << "no error";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("great_effort"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("millionaire,"), std::string::npos) << e.what();
    }
}

}  // namespace
