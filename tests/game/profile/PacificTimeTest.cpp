// The Pacific day of the daily leaderboard: the clock offset from the device and from the time
// service, the day check with and without the query, and the countdown to Pacific midnight.
#include "game/profile/PacificTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DayTestSupport.h"
#include "LocalTimeService.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Attendance.h"
#include "game/profile/NTPTime.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/PacificTimeCountdown.h"

namespace {

using daytest::Utc;
using eng::DateTime;
using eng::TimeSpan;
using namespace std::chrono_literals;

// The offset is what must be subtracted from local time to get Pacific time, taken as a fixed
// seven hours behind UTC. In Seoul 03:20 UTC is 12:20 and the offset is 16 hours; at UTC-8 it is
// 19:20 the day before and the offset is -1 hour. Both give 20:20 on 30 June.
TEST(PacificOffset, FromTheDeviceIsItsUtcOffsetPlusSevenHoursInAnyZone) {
    const TimeSpan zones[] = {TimeSpan(9, 0, 0), TimeSpan(), -TimeSpan(8, 0, 0), TimeSpan(5, 30, 0),
                              TimeSpan(14, 0, 0)};
    for (TimeSpan zone : zones) {
        daytest::TestClock clock(Utc(2026, 7, 1, 3, 20), zone);
        TimeSpan diff = game::PacificTime::DiffFromDevice();
        EXPECT_EQ(diff, zone + TimeSpan(7, 0, 0)) << zone.TotalHours();
        EXPECT_EQ(game::PacificTime::Now(diff).Ticks(), Utc(2026, 6, 30, 20, 20).Ticks())
            << zone.TotalHours();
    }
}

TEST(PacificOffset, TheServicesTimeCorrectsAWrongDeviceClockAndAFailureKeepsTheOffset) {
    const DateTime truth = Utc(2026, 3, 1, 6, 0);
    const TimeSpan fast(3, 0, 0), behind(7, 0, 0);
    // The device runs three hours fast, so its Pacific time is 02:00 on 1 March where the true one
    // is 23:00 on 28 February.
    daytest::TestClock clock(truth + fast, TimeSpan(9, 0, 0));
    daytest::TestData data;
    game::UpdateDiffFromDevice();
    EXPECT_EQ(game::PacificNow().Ticks(), (truth + fast - behind).Ticks());

    game::UpdateDiffToPDTTimeExecute(false, DateTime::Now());
    EXPECT_EQ(game::PacificNow().Ticks(), (truth + fast - behind).Ticks());

    // The offset becomes the device's local time minus the true Pacific time, so it absorbs the
    // three hours of error and holds as long as the device clock runs evenly.
    game::UpdateDiffToPDTTimeExecute(true, truth.ToLocalTime());
    EXPECT_EQ(game::PacificNow().Ticks(), (truth - behind).Ticks());
    clock.advance(TimeSpan(0, 10, 0));  // the device clock carries it forward
    EXPECT_EQ(game::PacificNow().Ticks(), (truth + TimeSpan(0, 10, 0) - behind).Ticks());

    // A moment without a Pacific time keeps the offset.
    daytest::LogLines log;
    // Taken from Seoul time to UTC, this falls before the first moment the calendar can hold, so
    // no Pacific time can be computed from it.
    game::UpdateDiffToPDTTimeExecute(true, DateTime(1, 1, 1, 3, 0, 0, eng::DateTimeKind::Local));
    EXPECT_EQ(game::PacificNow().Ticks(), (truth + TimeSpan(0, 10, 0) - behind).Ticks());
    EXPECT_TRUE(log.has("offset kept"));
}

TEST(PacificOffset, WithoutADataSingletonTheDeviceClockServes) {
    daytest::TestClock clock(Utc(2026, 3, 1, 6, 0), TimeSpan(9, 0, 0));
    EXPECT_EQ(game::PacificNow().Ticks(), Utc(2026, 2, 28, 23).Ticks());
    EXPECT_FALSE(game::CheckAndUpdatePDTDatePass());
}

// A device in Seoul; the profile last saw the Pacific day 1 March 2026.
class PacificDay : public ::testing::Test {
protected:
    void SetUp() override {
        data.user.lastAttendanceDatePDT = DateTime(2026, 3, 1).ToOADate();
        data.user.eliteTargetGameData.dailyBestScore = 480;
        data.user.eliteTargetGameData.OnDailyBestScoreChange.OnAction(announce);
    }
    // The offset is derived again after the clock moves, which also replaces one set from the time
    // service.
    void at(DateTime utc) {
        clock.setUtc(utc);
        game::UpdateDiffFromDevice();
    }
    int dailyBest() const { return data.user.eliteTargetGameData.DailyBestScore(); }
    double storedDay() const { return data.user.lastAttendanceDatePDT; }

    daytest::TestClock clock{Utc(2026, 3, 1, 12), TimeSpan(9, 0, 0)};
    daytest::TestData data;
    std::vector<int> announced;
    game::VelaCallback<int> announce =
        game::VelaCallback<int>::closure([this](int n) { announced.push_back(n); });
};

TEST_F(PacificDay, TheDailyBestResetsAtPacificMidnightWhateverTheLocalDate) {
    at(Utc(2026, 3, 2, 6, 59));  // 15:59 on 2 March in Seoul, still 1 March in the Pacific
    EXPECT_FALSE(game::CheckAndUpdatePDTDatePass());
    EXPECT_EQ(dailyBest(), 480);
    EXPECT_EQ(data.dailyBoardClears, 0);

    // 07:00 UTC is midnight of 2 March in the Pacific. The new day resets the score, announces the
    // zero once, clears the board and stores the date without a time of day.
    at(Utc(2026, 3, 2, 7, 0));
    EXPECT_TRUE(game::CheckAndUpdatePDTDatePass());
    EXPECT_EQ(dailyBest(), 0);
    EXPECT_EQ(announced, std::vector<int>{0});
    EXPECT_EQ(data.dailyBoardClears, 1);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 2).ToOADate());

    // 23:00 on 2 March in the Pacific; the 90 must survive because the stored day already matches.
    at(Utc(2026, 3, 3, 6, 0));  // later the same Pacific day
    data.user.eliteTargetGameData.dailyBestScore = 90;
    game::CheckAndUpdatePDTDatePass();
    EXPECT_EQ(dailyBest(), 90);
    EXPECT_EQ(data.dailyBoardClears, 1);
}

TEST_F(PacificDay, AnEarlierOrUnreadableDayCountsAsANewDay) {
    // 05:00 on 27 February in the Pacific, before the stored 1 March. The check looks for a
    // different day, not a later one; otherwise the profile would see no new day until 1 March had
    // passed again.
    at(Utc(2026, 2, 27, 12));  // the clock turned back
    game::CheckAndUpdatePDTDatePass();
    EXPECT_EQ(storedDay(), DateTime(2026, 2, 27).ToOADate());
    EXPECT_EQ(dailyBest(), 0);

    // Infinity is no date at all, so it is replaced by the current Pacific day and the score is
    // reset as well.
    data.user.lastAttendanceDatePDT = std::numeric_limits<double>::infinity();
    data.user.eliteTargetGameData.dailyBestScore = 7;
    game::CheckAndUpdatePDTDatePass();
    EXPECT_EQ(storedDay(), DateTime(2026, 2, 27).ToOADate());
    EXPECT_EQ(dailyBest(), 0);
}

TEST_F(PacificDay, TheAttendanceDayAndThePacificDayChangeAtTheirOwnMidnights) {
    game::UpdateAttendance(data.user);  // 21:00 on 1 March in Seoul
    // 15:00 UTC is 00:00 on 2 March in Seoul but 08:00 on 1 March in the Pacific, so the count
    // rises while the daily best stays.
    at(Utc(2026, 3, 1, 15, 0));         // local midnight: a new attendance day, same Pacific day
    game::UpdateAttendance(data.user);
    game::CheckAndUpdatePDTDatePass();
    EXPECT_EQ(data.user.attendanceCount, 2);
    EXPECT_EQ(dailyBest(), 480);
}

// The check through the start scene's time query, with real frames.
class PacificCheck : public PacificDay {
protected:
    void SetUp() override {
        PacificDay::SetUp();
        host = &eng::GameObject::Create("GameControl").AddComponent<Host>();
    }
    game::NTPTime& timeQuery(const std::string& address) {
        auto& q = eng::GameObject::Create("NTPTime").AddComponent<game::NTPTime>();
        q.address = address;
        return q;
    }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            engine.tick(dt);
            std::this_thread::sleep_for(1ms);
        }
    }
    void untilReady(game::NTPTime& q) {
        auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!q.isReady && std::chrono::steady_clock::now() < giveUp)
            frames(1, 1.0f / 60);
        ASSERT_TRUE(q.isReady);
        frames(1, 1.0f / 60);  // the waiting check resumes in the next frame
    }

    class Host : public eng::Component {};
    daytest::LogLines log;
    daytest::LocalTimeService service;
    eng::Engine engine;
    Host* host = nullptr;
};

TEST_F(PacificCheck, AFailedQueryLeavesTheDayToTheDeviceClock) {
    service.server.answer500("/actualtime.cgi");
    auto& q = timeQuery(service.url());
    at(Utc(2026, 3, 2, 8));  // 2 March in the Pacific by the device
    game::UpdateDiffToPDTTime();
    EXPECT_FALSE(game::CheckPDTDayPass(host)) << "the answer comes later";
    EXPECT_EQ(dailyBest(), 480) << "waits for the query";
    untilReady(q);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 2).ToOADate());
    EXPECT_EQ(dailyBest(), 0);
    EXPECT_TRUE(log.has("HTTP 500; using the device clock"));
}

TEST_F(PacificCheck, TheServicesDayWinsOverAWrongDeviceClock) {
    // The device says 2 March 08:00 UTC, but it is really 1 March 20:00 UTC: still 1 March in the Pacific.
    service.Tell(Utc(2026, 3, 1, 20));
    auto& q = timeQuery(service.url());
    // By the device it is 01:00 on 2 March in the Pacific, by the service 13:00 on 1 March. A
    // check that ran before the answer would wipe the 480.
    at(Utc(2026, 3, 2, 8));
    game::UpdateDiffToPDTTime();
    game::CheckPDTDayPass(host);
    untilReady(q);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 1).ToOADate());
    EXPECT_EQ(dailyBest(), 480);
    EXPECT_EQ(game::PacificNow().Ticks(), Utc(2026, 3, 1, 13).Ticks());
}

TEST_F(PacificCheck, WithoutAnAnswerTheCheckWaitsTenSecondsThenUsesTheDeviceClock) {
    at(Utc(2026, 3, 2, 8));
    engine.time().setTimeScale(0);  // paused: the wait counts real time
    game::CheckPDTDayPass(host);    // no time query in the scene
    // Nine seconds fall short of the ten-second wait, and the two more below pass it. The wait
    // follows the frames' dt, unaffected by the time scale.
    frames(9, 1.0f);
    EXPECT_EQ(dailyBest(), 480);
    frames(2, 1.0f);
    EXPECT_EQ(dailyBest(), 0);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 2).ToOADate());
}

TEST_F(PacificCheck, ReadyQueriesAndMissingHostsCheckAtOnce) {
    auto& q = timeQuery(service.url());
    // Set by hand, as no query is sent; the check then runs inside the call and returns its
    // result.
    q.isReady = true;
    at(Utc(2026, 3, 2, 8));
    EXPECT_TRUE(game::CheckPDTDayPass(host));
    EXPECT_EQ(dailyBest(), 0);

    q.isReady = false;
    at(Utc(2026, 3, 3, 8));
    // With no component to wait on, the check cannot be put off, so it runs although the query is
    // not ready.
    game::CheckPDTDayPass(nullptr);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 3).ToOADate());
}

TEST_F(PacificCheck, BeforeAProfileIsReadTheChecksDoNothing) {
    data.profileLive = false;
    at(Utc(2026, 3, 5, 8));
    EXPECT_FALSE(game::CheckPDTDayPass(host));
    // Twelve seconds pass the ten-second wait, so a check that had merely been put off would have
    // shown by now.
    frames(12, 1.0f);
    EXPECT_EQ(storedDay(), DateTime(2026, 3, 1).ToOADate());
    EXPECT_EQ(dailyBest(), 480);
}

TEST_F(PacificCheck, AProfileThatNeverSawAPacificDayOnlyZeroesTheDailyBest) {
    // Zero marks a profile without a Pacific day. It stays zero after the check, so the day is not
    // started here.
    data.user.lastAttendanceDatePDT = 0;
    game::CheckPDTDayPass(host);
    frames(12, 1.0f);
    EXPECT_EQ(dailyBest(), 0);
    EXPECT_EQ(storedDay(), 0.0);
}

TEST(PacificCountdown, TextsOfTheTimeLeft) {
    struct Case {
        double left;
        const char* text;
    };
    // Seconds are rounded first, so 86399.6 reads 24:00:00 and 59.6 reads 01:00. Hours appear only
    // above 3600 s, hence 60:00 but 1:00:01, and a negative rest shows as zero.
    const Case cases[] = {
        {1800, "30:00"},   {82800, "23:00:00"}, {86399.6, "24:00:00"}, {3601, "1:00:01"}, {3600, "60:00"},
        {3600.4, "60:00"}, {59.6, "01:00"},     {0, "00:00"},          {-5, "00:00"},     {45296, "12:34:56"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::LeftTimeToPDTUI::LeftTimeText(c.left), c.text) << c.left;
}

TEST_F(PacificDay, TheCountdownRunsToPacificMidnightAndStartsTheNextDay) {
    daytest::TestWidgets widgets;
    eng::Engine engine;
    at(Utc(2026, 3, 2, 6, 30));  // 23:30 Pacific time
    auto& object = eng::GameObject::Create("LeftTime");
    auto& label = eng::GameObject::Create("text", object.transform());
    auto& gauge = eng::GameObject::Create("gauge", object.transform());
    auto& countdown = object.AddComponent<game::LeftTimeToPDTUI>();
    countdown.updateInterval = 1.0f;
    countdown.leftTimeText = &label;
    countdown.leftTimeGauge = &gauge.transform();
    // The component was added to an active object before its fields were set, so it is switched
    // off and on to start with them in place.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(widgets.texts[&label], "-");

    engine.tick(0.1f);
    EXPECT_EQ(widgets.texts[&label], "30:00");
    // The gauge shows the elapsed share of the day: 86400 less the 1800 s left is 84600.
    EXPECT_NEAR(gauge.transform().localScale().x, 84600.0 / 86400, 1e-6);

    // 08:00 UTC is one hour past Pacific midnight. The countdown must now aim at the next
    // midnight, 23 hours off, and the gauge falls back to 3600 of 86400.
    clock.advance(TimeSpan(1, 30, 0));  // 01:00 of the next Pacific day
    engine.tick(0.5f);
    EXPECT_EQ(widgets.texts[&label], "30:00") << "refreshed only every updateInterval";
    engine.tick(0.6f);
    EXPECT_EQ(widgets.texts[&label], "23:00:00");
    EXPECT_NEAR(gauge.transform().localScale().x, 3600.0 / 86400, 1e-6);
}

}  // namespace
