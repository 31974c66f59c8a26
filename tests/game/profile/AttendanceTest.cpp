// The attendance streak over the device's local calendar and the panel that collects its
// rewards, against the real profile, the shipped rewards and the real scene engine.
#include "game/profile/Attendance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "DayTestSupport.h"
#include "engine/scene/Engine.h"
#include "game/content/Localization.h"
#include "game/profile/AchievementProgress.h"
#include "game/profile/AttendancePanel.h"
#include "game/profile/SettingDataTypes.h"

namespace {

using daytest::Utc;
using eng::TimeSpan;
using game::UserData;

// Stands in for the achievement store and counts the steps given to each name, so a test can tell
// one advance from two.
class CountingAchievements : public game::AchievementProgress {
public:
    // The flag alone completes nothing: the name must also have an entry in steps, so a test sets
    // both.
    bool IsComplete(const std::string& name) const override { return steps.count(name) > 0 && complete; }
    void Advance(const std::string& name, int n) override { steps[name] += n; }
    std::map<std::string, int> steps;
    bool complete = false;
};

// Entries of the reward table that wait to be collected.
std::vector<int> waiting(const UserData& user) {
    // Indexes count from 0, so day 1 of the streak is entry 0; they come out in ascending order.
    std::vector<int> out;
    for (std::size_t i = 0; i < user.attRewardGetTable.size(); ++i)
        if (user.attRewardGetTable[i].get()) out.push_back(static_cast<int>(i));
    return out;
}

class Streak : public ::testing::Test {
protected:
    // The installed pointer refers to a member of this fixture, so TearDown must clear it before
    // the fixture is destroyed.
    void SetUp() override { game::AchievementProgress::Install(&achievements); }
    void TearDown() override { game::AchievementProgress::Install(nullptr); }

    // The game started once on each of these days, at 20:00 local time.
    void startOnDay(int dayOfMonth) {
        // 20:00 in Seoul less nine hours is 11:00 UTC on the same date, well away from midnight in
        // both zones.
        clock.setUtc(Utc(2026, 3, dayOfMonth, 20) - seoul);
        game::UpdateAttendance(user);
    }

    // Must be declared before the clock, whose initializer reads it; members are built in
    // declaration order.
    const TimeSpan seoul{9, 0, 0};
    daytest::TestClock clock{Utc(2026, 3, 1), seoul};
    CountingAchievements achievements;
    UserData user;
};

TEST_F(Streak, FirstStartSameDayAndNextDay) {
    startOnDay(1);
    EXPECT_EQ(user.attendanceCount, 1);
    EXPECT_EQ(waiting(user), std::vector<int>{0});
    ASSERT_EQ(user.attRewardGetTable.size(), 30u);
    // The stored date is the local midnight of the day, not the 20:00 of the start, which lets two
    // starts on one day compare as equal.
    EXPECT_EQ(user.lastAttendanceDate, eng::DateTime(2026, 3, 1).ToOADate());

    // A second start on the same day must neither raise the count nor add a reward.
    startOnDay(1);
    EXPECT_EQ(user.attendanceCount, 1);
    EXPECT_EQ(waiting(user), std::vector<int>{0});

    startOnDay(2);
    EXPECT_EQ(user.attendanceCount, 2);
    EXPECT_EQ(waiting(user), (std::vector<int>{0, 1}));
    EXPECT_EQ(user.lastAttendanceDate, eng::DateTime(2026, 3, 2).ToOADate());
}

TEST_F(Streak, DaysThreeAndSevenAdvanceTheirAchievementsAndDayEightStartsOver) {
    for (int day = 1; day <= 7; ++day) {
        startOnDay(day);
        // Reading through the brackets adds a zero entry for the name, which is harmless here
        // because complete stays false. The expected value stays 1 after day 3, so a step repeated
        // on day 4 would fail.
        EXPECT_EQ(achievements.steps["unremitting_efforts"], day >= 3 ? 1 : 0) << "day " << day;
        EXPECT_EQ(achievements.steps["great_effort"], day >= 7 ? 1 : 0) << "day " << day;
    }
    EXPECT_EQ(user.attendanceCount, 7);
    EXPECT_EQ(waiting(user), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // With the first week cleared, the single waiting entry after day 8 can only be the one that
    // the new streak has just set.
    for (int i = 0; i < 7; ++i)
        user.attRewardGetTable[static_cast<std::size_t>(i)] = false;  // all collected
    startOnDay(8);
    // Day 8 follows day 7 without a gap, yet the count goes back to 1 and not on to 8, because a
    // streak covers seven days.
    EXPECT_EQ(user.attendanceCount, 1);
    EXPECT_EQ(waiting(user), std::vector<int>{0});
}

TEST_F(Streak, CompleteAchievementsAreNotAdvancedAgain) {
    // One step together with the flag makes IsComplete true for this name; a further advance on
    // day 3 would bring the count to 2.
    achievements.steps["unremitting_efforts"] = 1;
    achievements.complete = true;
    for (int day = 1; day <= 3; ++day)
        startOnDay(day);
    EXPECT_EQ(achievements.steps["unremitting_efforts"], 1);
}

TEST_F(Streak, AGapRestartsTheStreakButKeepsUncollectedRewards) {
    for (int day = 1; day <= 4; ++day)
        startOnDay(day);
    for (int i : {0, 1, 2})
        user.attRewardGetTable[static_cast<std::size_t>(i)] = false;  // day 4 not collected

    // Day 5 is skipped. The count restarts at 1 and sets entry 0 again, while entry 3, earned on
    // day 4 and never collected, stays beside it.
    startOnDay(6);
    EXPECT_EQ(user.attendanceCount, 1);
    EXPECT_EQ(waiting(user), (std::vector<int>{0, 3}));
    EXPECT_TRUE(game::IsAttRewardExist(user));
}

TEST_F(Streak, TurningTheClockBackADayRestartsTheStreak) {
    startOnDay(10);
    startOnDay(11);
    // The last attendance is now later than today. That counts as a broken streak, and the stored
    // date moves back to the 10th so that the next day can follow on from it.
    startOnDay(10);
    EXPECT_EQ(user.attendanceCount, 1);
    EXPECT_EQ(user.lastAttendanceDate, eng::DateTime(2026, 3, 10).ToOADate());
}

TEST_F(Streak, TheDayChangesAtLocalMidnightNotAtUtcMidnight) {
    // 23:30 in Seoul is 14:30 UTC; half an hour later it is the next day there.
    clock.setUtc(Utc(2026, 3, 1, 14, 30));
    game::UpdateAttendance(user);
    clock.setUtc(Utc(2026, 3, 1, 14, 59));
    game::UpdateAttendance(user);
    EXPECT_EQ(user.attendanceCount, 1);
    // 15:00 UTC is 00:00 on 2 March in Seoul while the UTC date is still 1 March, so a count kept
    // by UTC days would stay at 1.
    clock.setUtc(Utc(2026, 3, 1, 15, 0));
    game::UpdateAttendance(user);
    EXPECT_EQ(user.attendanceCount, 2);
}

TEST_F(Streak, ADamagedProfileStartsANewStreakInsteadOfFailing) {
    struct Case {
        const char* what;
        double lastDate;
        int count;
        std::size_t tableSize;
    };
    // The day before the clock's 5 March, so in the last two cases the date is good and only the
    // count or the table is damaged.
    const double yesterday = eng::DateTime(2026, 3, 4).ToOADate();
    const Case cases[] = {
        {"unreadable date", std::numeric_limits<double>::quiet_NaN(), 3, 30},
        {"date beyond the calendar", 1e12, 3, 30},
        {"negative count", yesterday, -4, 30},
        {"short table", yesterday, 2, 5},
    };
    for (const Case& c : cases) {
        UserData damaged;
        damaged.lastAttendanceDate = c.lastDate;
        damaged.attendanceCount = c.count;
        damaged.attRewardGetTable.assign(c.tableSize, eng::Protected<bool>(false));
        // Noon UTC is 21:00 in Seoul, so the local date is the 5th as well.
        clock.setUtc(Utc(2026, 3, 5, 12));
        game::UpdateAttendance(damaged);
        EXPECT_EQ(damaged.attRewardGetTable.size(), 30u) << c.what;
        EXPECT_EQ(damaged.lastAttendanceDate, eng::DateTime(2026, 3, 5).ToOADate()) << c.what;
        // A readable short table only needed its missing entries: the streak goes on.
        EXPECT_EQ(damaged.attendanceCount, c.tableSize == 5 ? 3 : 1) << c.what;
    }
}

TEST(AttRewardExist, LooksOnlyAtTheSevenStreakDays) {
    UserData user;
    EXPECT_FALSE(game::IsAttRewardExist(user));
    // Entry 7 lies past the seven streak days (0 to 6) and must be ignored; entry 6 is the last
    // that counts.
    user.attRewardGetTable[7] = true;
    EXPECT_FALSE(game::IsAttRewardExist(user));
    user.attRewardGetTable[6] = true;
    EXPECT_TRUE(game::IsAttRewardExist(user));
    // A table shorter than seven entries must be answered with false and not read past its end.
    user.attRewardGetTable.assign(2, eng::Protected<bool>(false));
    EXPECT_FALSE(game::IsAttRewardExist(user));
}

// The panel of seven slots in a scene, with the "new" mark.
class Panel : public ::testing::Test {
protected:
    using TestWidgets = daytest::TestWidgets;

    // Types are registered before components of them are added, and the texts are loaded because
    // collecting shows a toast.
    void SetUp() override {
        game::registerSettingAndAttendanceTypes();
        game::Localization::loadShared();
        auto& panelObject = eng::GameObject::Create("AttReward");
        panel = &panelObject.AddComponent<game::AttReward>();
        for (int i = 0; i < 7; ++i) {
            auto& slotObject = eng::GameObject::Create("slot" + std::to_string(i), panelObject.transform());
            auto& slot = slotObject.AddComponent<game::AttRewardSlot>();
            // The slot sends its press to this object, which is how the panel hears of it.
            slot.activator = &panelObject;
            slot.getSprite = "att_get";
            slot.noSprite = "att_no";
            slot.costControl = &eng::GameObject::Create("cost", slotObject.transform());
            slot.buttonImage = &eng::GameObject::Create("button", slotObject.transform());
            slot.dayText = &eng::GameObject::Create("day", slotObject.transform());
            slot.checkMarkObj = &eng::GameObject::Create("check", slotObject.transform());
            slots.push_back(&slot);
            // The order in slotList follows the days: the slot at position 0 shows DAY 1. SetUp
            // gives the slots no id of their own.
            panel->slotList.emplace_back(&slot);
        }
        markObject = &eng::GameObject::Create("newMark");
        mark = &eng::GameObject::Create("AttRewardNewMark").AddComponent<game::AttRewardNewMark>();
        mark->newMark = markObject;
    }

    // Throws when the button has never been drawn, so UpdateUI must run before it is used.
    const TestWidgets::Button& button(int i) {
        return widgets.buttons.at(slots[static_cast<std::size_t>(i)]->buttonImage.get());
    }
    bool checked(int i) { return slots[static_cast<std::size_t>(i)]->checkMarkObj->activeSelf(); }

    // Members are destroyed in reverse order, so the data and the widgets stay installed until the
    // engine is gone.
    daytest::TestData data;
    TestWidgets widgets;
    eng::Engine engine;
    game::AttReward* panel = nullptr;
    std::vector<game::AttRewardSlot*> slots;
    eng::GameObject* markObject = nullptr;
    game::AttRewardNewMark* mark = nullptr;
};

TEST_F(Panel, SlotsShowTheirDayRewardAndState) {
    // Day 3 of a streak: day 1 collected, days 2 and 3 waiting.
    data.user.attendanceCount = 3;
    data.user.attRewardGetTable[1] = true;
    data.user.attRewardGetTable[2] = true;
    panel->UpdateUI();

    for (int i = 0; i < 7; ++i) {
        const game::AttRewardSlot& slot = *slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.id, i);
        EXPECT_EQ(widgets.texts.at(slot.dayText.get()), "DAY " + std::to_string(i + 1));
        EXPECT_EQ(widgets.costs.at(slot.costControl.get()),
                  data.app.attRewardList[static_cast<std::size_t>(i)].amount);
        bool waits = i == 1 || i == 2;
        EXPECT_EQ(button(i).interactable, waits) << i;
        EXPECT_EQ(button(i).sprite, waits ? "att_get" : "att_no") << i;
        // Days 4 to 7 have a false flag too, but the count of 3 has not reached them; a false flag
        // alone is not enough for the check mark.
        EXPECT_EQ(checked(i), i == 0) << "only a collected day of this streak is checked: " << i;
    }
}

TEST_F(Panel, PressingAWaitingDayCollectsItOnce) {
    data.user.attendanceCount = 2;
    data.user.attRewardGetTable[1] = true;
    data.user.coinNum = 10;
    panel->UpdateUI();
    // The mark is refreshed by hand only here. After the press below it must go out by itself,
    // since the last waiting reward is gone.
    mark->Refresh();
    EXPECT_TRUE(markObject->activeSelf());

    slots[1]->ButtonAct_Get();  // through the message to the panel
    EXPECT_EQ(data.user.CoinNum(), 10 + data.app.attRewardList[1].amount);
    EXPECT_FALSE(data.user.attRewardGetTable[1].get());
    EXPECT_EQ(widgets.toasts, std::vector<std::string>{"Get reward"});
    EXPECT_EQ(data.saves, 1);
    EXPECT_FALSE(button(1).interactable);
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(markObject->activeSelf());

    // Three requests that must change nothing: a day already collected, a day the streak has not
    // reached, and no slot at all. Coins, saves and toasts keep their values from the first press.
    slots[1]->ButtonAct_Get();
    slots[4]->ButtonAct_Get();
    panel->SelectSlot(nullptr);
    EXPECT_EQ(data.user.CoinNum(), 10 + data.app.attRewardList[1].amount);
    EXPECT_EQ(data.saves, 1);
    EXPECT_EQ(widgets.toasts.size(), 1u);
}

TEST_F(Panel, ADiaRewardIsShownButGrantsNothing) {
    // Replaces the shipped reward of day 1 with one that is not paid in coins.
    data.app.attRewardList[0] = game::VelaCost(game::VelaCostType::dia, 5);
    data.user.attRewardGetTable[0] = true;
    data.user.coinNum = 10;
    panel->SelectSlot(slots[0]);
    EXPECT_EQ(data.user.CoinNum(), 10);
    // The day counts as collected although the coin balance has not moved.
    EXPECT_FALSE(data.user.attRewardGetTable[0].get());
}

}  // namespace
