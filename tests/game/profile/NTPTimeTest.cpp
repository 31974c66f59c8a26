// The time query against a real time service on this machine, and the reading of its answer.
#include "game/profile/NTPTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "DayTestSupport.h"
#include "LocalTimeService.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/NTPTimeAnswer.h"

namespace {

using daytest::Utc;
using namespace std::chrono_literals;

TEST(TimeAnswer, ReadsTheTimeAttributeRoundedToTheMillisecond) {
    const eng::DateTime epoch = Utc(1970, 1, 1);
    struct Case {
        const char* body;
        eng::DateTime expected;
    };
    // TimeSpan counts ticks of 100 ns, so 123456 microseconds are 1'234'560 ticks, and dropping
    // the 0.456 ms remainder leaves 1'230'000. In data-time the hyphen ends a word, so its time
    // matches first and gives zero; in xtime it is only part of a word and is passed over.
    const Case cases[] = {
        {R"(<timestamp time="1767268800123456" delay="1495"/>)",
         Utc(2026, 1, 1, 12) + eng::TimeSpan(1'234'560 - 4'560)},
        {R"(time="1500")", epoch + eng::TimeSpan(20'000)},     // 1.5 ms rounds up
        {R"(time="1499")", epoch + eng::TimeSpan(10'000)},     // 1.499 ms rounds down
        {R"(time=" +2000 ")", epoch + eng::TimeSpan(20'000)},  // blanks and a sign
        {R"(<a data-time="0" time="5000"/>)", epoch},          // the first attribute named time
        {R"(<t xtime="7000" time="3000"/>)", epoch + eng::TimeSpan(30'000)},  // a whole word only
    };
    for (const Case& c : cases) {
        auto read = game::ReadTimeAnswer(c.body);
        ASSERT_TRUE(read) << c.body << ": " << read.error();
        EXPECT_EQ(read.value().Ticks(), c.expected.Ticks()) << c.body;
        EXPECT_EQ(read.value().Kind(), eng::DateTimeKind::Utc);
    }
}

TEST(TimeAnswer, RefusesWhatIsNotATimeAndSaysWhy) {
    struct Case {
        std::string body;
        const char* why;
    };
    // The largest 64-bit number parses, but as microseconds it reaches about 292,000 years past
    // 1970, beyond the calendar's year 9999. Twenty nines fail earlier, because they do not fit 64
    // bits.
    const Case cases[] = {
        {"", "no time"},
        {"<html>maintenance</html>", "no time"},
        {R"(time="")", "not a whole number"},
        {R"(time="12.5")", "not a whole number"},
        {R"(time="0x10")", "not a whole number"},
        {R"(time="99999999999999999999")", "does not fit"},
        {R"(time="9223372036854775807")", "outside the calendar"},
        {R"(time="-9223372036854775808")", "outside the calendar"},
        {std::string("time=\"\xff\xfe\0\"", 8), "not a whole number"},
    };
    for (const Case& c : cases) {
        auto read = game::ReadTimeAnswer(c.body);
        ASSERT_FALSE(read) << c.body;
        EXPECT_NE(read.error().find(c.why), std::string::npos) << c.body << ": " << read.error();
    }
}

// The start scene's time query, polled by real frames against the local service.
class TimeQuery : public ::testing::Test {
protected:
    // The count tells no answer from one and from several, which the success flag cannot.
    struct Answer {
        bool success = false;
        eng::DateTime time;
        int calls = 0;
    };

    void SetUp() override {
        query = &eng::GameObject::Create("NTPTime").AddComponent<game::NTPTime>();
        query->address = service.url();
    }

    void ask() {
        query->GetWWWTime([this](bool success, eng::DateTime time) {
            answer.success = success;
            answer.time = time;
            ++answer.calls;
        });
    }
    // Frames of dt seconds until the query answered; a bound keeps a hung query from hanging the test.
    void runUntilAnswered(float dt = 1.0f / 60) {
        // The limit is real time rather than frame time, since the reply comes from a real server;
        // the 1 ms sleep gives it time to arrive between frames.
        auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (answer.calls == 0 && std::chrono::steady_clock::now() < giveUp) {
            engine.tick(dt);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(answer.calls, 1);
    }

    // Declared before clock, whose initializer uses it.
    const eng::TimeSpan seoul{9, 0, 0};
    daytest::TestClock clock{Utc(2026, 3, 1, 12), seoul};
    // Members are destroyed in reverse order, so the engine and a query still running in it go
    // before the server, the log and the answer its callback writes to.
    daytest::LocalTimeService service;
    daytest::LogLines log;
    Answer answer;
    eng::Engine engine;
    game::NTPTime* query = nullptr;
};

TEST_F(TimeQuery, AnswersWithTheServicesTimeInLocalTime) {
    // Nearly five hours off the device clock's 12:00, so an answer taken from the device would not
    // match. In local time it is 16:15:30.123.
    eng::DateTime truth = Utc(2026, 3, 1, 7, 15, 30) + eng::TimeSpan(1'230'000);  // 123 ms
    service.Tell(truth);
    EXPECT_EQ(game::NTPTime::Instance(), query);
    EXPECT_FALSE(query->isReady);
    ask();
    EXPECT_EQ(answer.calls, 0) << "never inside the call that asked";
    EXPECT_FALSE(query->isReady);

    runUntilAnswered();
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.time.Kind(), eng::DateTimeKind::Local);
    EXPECT_EQ(answer.time.Ticks(), (truth + seoul).Ticks());
    EXPECT_TRUE(query->isReady);
    EXPECT_EQ(service.server.hits(daytest::LocalTimeService::kPage), 1);
}

TEST_F(TimeQuery, EveryFailureAnswersOnceWithTheDeviceClock) {
    support::LocalHttpServer& server = service.server;
    struct Case {
        const char* what;
        std::function<std::string()> setUp;  // the address to ask
    };
    const Case cases[] = {
        {"error status",
         [&] {
             server.answer500("/e500");
             return server.url("/e500");
         }},
        {"garbage",
         [&] {
             server.answerGarbage("/garbage");
             return server.url("/garbage");
         }},
        {"no time in the body",
         [&] {
             server.answer("/page", "<html/>");
             return server.url("/page");
         }},
        {"a time beyond 64 bits",
         [&] {
             server.answer("/big", R"(time="123456789012345678901")");
             return server.url("/big");
         }},
        {"a huge body",
         [&] {
             server.answerHuge("/huge", 1 << 20);
             return server.url("/huge");
         }},
        {"a body cut short",
         [&] {
             server.answerTruncated("/cut");
             return server.url("/cut");
         }},
        {"no answer at all",
         [&] {
             server.neverAnswer("/silent");
             return server.url("/silent");
         }},
        {"an answer too late",
         [&] {
             // The late body is a valid time, so only the 0.5 s limit makes this a failure.
             server.answerAfter("/late", 1500ms, R"(time="0")");
             return server.url("/late");
         }},
        {"no server", [] { return std::string("http://127.0.0.1:1/actualtime.cgi"); }},
        {"not an http address", [] { return std::string("ftp://time.example/actualtime.cgi"); }},
        {"no address", [] { return std::string(); }},
    };
    query->timeOut = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        query->address = c.setUp();
        // runUntilAnswered waits only while the count is zero, so the answer of the case before
        // must be wiped; the log is emptied too, or an old line would satisfy the check.
        answer = Answer{};
        log.lines.clear();
        ask();
        runUntilAnswered(0.1f);
        EXPECT_FALSE(answer.success);
        // Equal to the tick because the test clock stands still between the answer and this line.
        EXPECT_EQ(answer.time.Ticks(), eng::DateTime::Now().Ticks());
        EXPECT_TRUE(query->isReady);
        EXPECT_TRUE(log.has("using the device clock"));
    }
}

TEST_F(TimeQuery, IsReadyOnlyOnceEveryRunningQueryEnded) {
    service.Tell(Utc(2026, 3, 1, 7));
    service.server.neverAnswer("/silent");
    ask();
    // Changed while the first query runs: that one still succeeds, so a query takes its address
    // when it is asked.
    query->address = service.server.url("/silent");
    query->timeOut = 2.0f;
    int silentCalls = 0;
    query->GetWWWTime([&](bool, eng::DateTime) { ++silentCalls; });

    runUntilAnswered(0.05f);
    EXPECT_TRUE(answer.success);
    EXPECT_FALSE(query->isReady) << "the silent query still runs";
    // Sixty frames of 0.05 s make 3 s, enough for the 2 s limit to end the silent query.
    for (int i = 0; i < 60 && silentCalls == 0; ++i)
        engine.tick(0.05f);
    EXPECT_EQ(silentCalls, 1);
    EXPECT_TRUE(query->isReady);
}

TEST_F(TimeQuery, APausedGameStillEndsTheQuery) {
    service.server.neverAnswer("/silent");
    query->address = service.server.url("/silent");
    query->timeOut = 0.5f;
    // With a scale of zero, scaled time stands still, so the limit must not be counted in it or
    // the query would never end.
    engine.time().setTimeScale(0);
    ask();
    runUntilAnswered(0.1f);
    EXPECT_FALSE(answer.success);
}

TEST_F(TimeQuery, AQueryStoppedWithItsObjectLeavesTheQueryReady) {
    service.server.neverAnswer("/silent");
    query->address = service.server.url("/silent");
    ask();
    // One frame lets the query get under way before its object is switched off.
    engine.tick(0.1f);
    query->gameObject().SetActive(false);
    // The callback is not called, but isReady is set again; otherwise a check waiting on it would
    // hold on for a query that can no longer end.
    EXPECT_TRUE(query->isReady);
    EXPECT_EQ(answer.calls, 0);
}

}  // namespace
