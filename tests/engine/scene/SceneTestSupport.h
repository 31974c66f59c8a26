#pragma once
// Shared by the scene tests: an engine per test, a log of hook calls, and a component that
// writes its hooks into that log and can be told to do something in any of them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace scene_test {

using Lines = std::vector<std::string>;

struct HookLog {
    Lines lines;
    bool withUpdates = false;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // Everything so far, and a fresh start.
    Lines take() { return std::exchange(lines, {}); }
};

class Recorder : public eng::Component {
public:
    Recorder(HookLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    std::function<void()> atCreate, atEnable, atStart, atUpdate, atLateUpdate, atDisable, atDestroy;

protected:
    void onCreate() override { hook("create", atCreate); }
    void onEnable() override { hook("enable", atEnable); }
    void onStart() override { hook("start", atStart); }
    void onUpdate() override {
        if (log_.withUpdates) log_.add(label_ + ":update");
        if (atUpdate) atUpdate();
    }
    void onLateUpdate() override {
        if (log_.withUpdates) log_.add(label_ + ":late");
        if (atLateUpdate) atLateUpdate();
    }
    void onDisable() override { hook("disable", atDisable); }
    void onDestroy() override { hook("destroy", atDestroy); }
    void onAppPause(bool paused) override { log_.add(label_ + (paused ? ":pause" : ":resume")); }
    void onAppFocus(bool focused) override { log_.add(label_ + (focused ? ":focus" : ":blur")); }
    void onAppQuit() override { log_.add(label_ + ":quit"); }

private:
    void hook(const char* name, const std::function<void()>& then) {
        log_.add(label_ + ":" + name);
        if (then) then();
    }
    HookLog& log_;
    std::string label_;
};

// Captures the engine log for the test's lifetime.
class LogCapture {
public:
    LogCapture() {
        previous_ =
            eng::log::setSink([this](eng::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { eng::log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    Lines lines;

private:
    eng::log::Sink previous_;
};

class SceneTest : public ::testing::Test {
protected:
    // Runs n frames of dt real seconds.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    eng::GameObject& recorded(const std::string& name) {
        auto& o = eng::GameObject::Create(name);
        o.AddComponent<Recorder>(log, name);
        return o;
    }

    // In this order: the engine's shut-down still writes to both.
    HookLog log;
    LogCapture errors;
    eng::Engine engine;
};

}  // namespace scene_test
