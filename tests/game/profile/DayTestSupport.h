#pragma once
// Shared by the settings, attendance, Pacific-day and bonus-clock tests: a hand-set wall clock,
// a data singleton holding a real profile and the real tuning record, and widgets that remember
// what they were told to show.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/content/AppData.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaCost.h"
#include "support/RealContent.h"

namespace daytest {

// The wall clock of the test, installed for its lifetime.
class TestClock {
public:
    // UTC now and the device's offset from UTC.
    explicit TestClock(eng::DateTime utcNow, eng::TimeSpan offset = eng::TimeSpan())
        : clock_(utcNow, offset) {
        eng::WallClock::install(&clock_);
    }
    ~TestClock() { eng::WallClock::install(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void setUtc(eng::DateTime utc) { clock_.setUtcNow(utc); }
    void advance(eng::TimeSpan span) { clock_.advance(span); }
    eng::ManualWallClock& clock() { return clock_; }

private:
    eng::ManualWallClock clock_;
};

// The data singleton: a fresh profile, the shipped tuning record, the Pacific offset.
class TestData : public game::DataHost {
public:
    TestData() : app(testsupport::realContent()) { install(this); }
    ~TestData() override { install(nullptr); }
    TestData(const TestData&) = delete;
    TestData& operator=(const TestData&) = delete;

    game::UserData* LiveUserData() override { return profileLive ? &user : nullptr; }
    const game::AppData& LiveAppData() const override { return app; }
    eng::TimeSpan& TimeDiffToPDT() override { return timeDiffToPDT; }
    void SaveUserData() override { ++saves; }
    void ClearDailyRankCache() override { ++dailyBoardClears; }

    game::UserData user;
    game::AppData app;
    eng::TimeSpan timeDiffToPDT;
    bool profileLive = true;  // false: none read yet
    int saves = 0;
    int dailyBoardClears = 0;
};

// Remembers the latest text, button and cost of each object, and every toast.
class TestWidgets : public game::WidgetHost, public game::ToastHost {
public:
    struct Button {
        bool interactable = false;
        std::string sprite;
    };

    TestWidgets() {
        game::WidgetHost::install(this);
        game::ToastHost::install(this);
    }
    ~TestWidgets() override {
        game::WidgetHost::install(nullptr);
        game::ToastHost::install(nullptr);
    }
    TestWidgets(const TestWidgets&) = delete;
    TestWidgets& operator=(const TestWidgets&) = delete;

    void SetText(eng::GameObject& label, const std::string& text) override { texts[&label] = text; }
    void SetButton(eng::GameObject& button, bool interactable, const std::string& sprite) override {
        buttons[&button] = {interactable, sprite};
    }
    void ShowCost(eng::GameObject& costControl, const game::VelaCost& cost) override {
        costs[&costControl] = cost.amount;
    }
    void Toast(const std::string& text) override { toasts.push_back(text); }

    std::map<const eng::GameObject*, std::string> texts;
    std::map<const eng::GameObject*, Button> buttons;
    std::map<const eng::GameObject*, int> costs;
    std::vector<std::string> toasts;
};

// The engine's log lines, caught for the object's lifetime.
class LogLines {
public:
    LogLines() {
        previous_ =
            eng::log::setSink([this](eng::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { eng::log::setSink(previous_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool has(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    eng::log::Sink previous_;
};

// A moment in UTC.
inline eng::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return eng::DateTime(year, month, day, hour, minute, second, eng::DateTimeKind::Utc);
}

}  // namespace daytest
