// The achievements advanced by the profile's own calls, kept through the real file store and
// reported to the games service once the player is signed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AchievementFixture.h"
#include "engine/base/DateTime.h"
#include "game/profile/Attendance.h"
#include "game/profile/UserData.h"

namespace {

using achievementtest::AchievementTest;

// The coin setter itself advances the achievement. 999999 leaves the step at 0, 1000000 takes it
// to 1, and 1200000 adds nothing because the goal was met already.
TEST_F(AchievementTest, CoinsReachMillionaireOfflineWhichSurvivesARestartAndIsReportedOnceSignedIn) {
    restart();
    game::UserData user;
    user.CoinNum(999999);
    EXPECT_EQ(entity("millionaire").currentStep, 0);
    user.CoinNum(1000000);
    user.CoinNum(1200000);  // already reached: no second step
    EXPECT_EQ(entity("millionaire").currentStep, 1);
    frames();
    EXPECT_TRUE(service.calls.empty());  // signed out: nothing is sent

    // restart() empties the cache before making the manager, so the step seen here was read back
    // from the file. Reached and complete are separate: isComplete waits for the service.
    restart();
    EXPECT_EQ(entity("millionaire").currentStep, 1);
    EXPECT_FALSE(entity("millionaire").isComplete);

    service.signedIn = true;
    manager->OnSignedIn();
    manager->OnSignedIn();  // a second sign-in while the report is on its way sends nothing more
    EXPECT_TRUE(service.callsOf("reportProgress").size() == 1u);
    // Sending does not complete the achievement; the service's answer does, and it is delivered by
    // the polls inside frames().
    EXPECT_FALSE(entity("millionaire").isComplete);  // not before the answer
    frames();
    EXPECT_TRUE(entity("millionaire").isComplete);
    manager->OnSignedIn();
    frames();
    ASSERT_EQ(service.callsOf("reportProgress").size(), 1u);
    EXPECT_EQ(service.callsOf("reportProgress")[0].id, "ach.windrise.millionaire");
    EXPECT_DOUBLE_EQ(service.callsOf("reportProgress")[0].value, 100);

    restart();
    EXPECT_TRUE(entity("millionaire").isComplete);
    EXPECT_TRUE(manager->IsComplete("millionaire"));
}

TEST_F(AchievementTest, AttendanceDaysThreeAndSevenAreReportedAtOnceWhenSignedIn) {
    // The clock is installed by pointer and lives on this stack frame, so it has to be uninstalled
    // before the test returns. Each pass moves it on one whole day, giving seven days of
    // attendance in a row.
    eng::ManualWallClock clock(eng::DateTime(2026, 3, 1, 12, 0, 0, eng::DateTimeKind::Utc));
    eng::WallClock::install(&clock);
    restart();
    service.signedIn = true;
    game::UserData user;
    for (int day = 1; day <= 7; ++day) {
        game::UpdateAttendance(user);
        frames();
        EXPECT_EQ(entity("unremitting_efforts").isComplete, day >= 3) << day;
        EXPECT_EQ(entity("great_effort").isComplete, day >= 7) << day;
        clock.advance(eng::TimeSpan(1, 0, 0, 0));
    }
    eng::WallClock::install(nullptr);
    // One report for day 3 and one for day 7; the further days on which the goals remain met send
    // nothing.
    EXPECT_EQ(service.callsOf("reportProgress").size(), 2u);
    restart();
    EXPECT_TRUE(entity("unremitting_efforts").isComplete);
    EXPECT_TRUE(entity("great_effort").isComplete);
}

TEST_F(AchievementTest, AFailedReportIsSentAgainLater) {
    restart();
    service.signedIn = true;
    service.reportAnswer = false;
    manager->Advance("first_win", 1);
    frames();
    EXPECT_FALSE(entity("first_win").isComplete);
    // The refused report leaves the achievement reached but not complete, which is the state that
    // FireAchievement(true) picks up to send it again.
    EXPECT_TRUE(entity("first_win").IsNewlyComplete());
    service.reportAnswer = true;
    manager->FireAchievement(true);
    frames();
    EXPECT_TRUE(entity("first_win").isComplete);
    EXPECT_EQ(service.callsOf("reportProgress").size(), 2u);
}

TEST_F(AchievementTest, AnAnswerArrivingAfterTheManagerIsGoneChangesNothing) {
    restart();
    service.signedIn = true;
    manager->Advance("first_win", 1);
    // The report is still unanswered when the manager goes. The frames below deliver the answer,
    // which must not reach the destroyed object or bring an instance back.
    manager.reset();
    EXPECT_EQ(game::AchievementProgress::Installed(), nullptr);
    frames();
    EXPECT_EQ(game::VelaAchievementManager::Instance(), nullptr);
}

TEST_F(AchievementTest, AnUnreadableStoredListIsKeptAsideAndTheAuthoredListStarts) {
    restart();
    manager->Advance("first_win", 1);
    // The manager is gone before the files are damaged, and restart() clears the cache, so the
    // next one has to read the damaged files.
    manager.reset();
    // Both the file and its backup are damaged.
    for (const auto& file : {stored("achievement"), backupOf(stored("achievement"))}) {
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << "not a stored file";
    }
    restart();
    EXPECT_EQ(entity("first_win").currentStep, 0);
    EXPECT_FALSE(brokenFiles(writable()).empty());
    // The fresh list must also be storable after the damage: this step is saved and found again by
    // another restart.
    manager->Advance("first_win", 1);
    restart();
    EXPECT_EQ(entity("first_win").currentStep, 1);
}

// The refused manager must leave both global pointers on the first one, so the profile's calls
// still reach the manager that started.
TEST_F(AchievementTest, ASecondManagerDoesNotStart) {
    restart();
    game::VelaAchievementManager second(service, game::AuthoredAchievements());
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(game::VelaAchievementManager::Instance(), manager.get());
    EXPECT_EQ(game::AchievementProgress::Installed(), manager.get());
}

}  // namespace
