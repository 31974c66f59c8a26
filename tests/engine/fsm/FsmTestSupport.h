#pragma once
// Shared by the machine tests: a probe action that writes its hooks into a log and can be told
// to finish or send events, graphs written inline, and a capture of the engine log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/ActionReader.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneTestSupport.h"

namespace fsm_test {

using Lines = std::vector<std::string>;

// What the probes did, in order: "label:enter", "label:update", "label:exit".
inline Lines& probeLog() {
    static Lines lines;
    return lines;
}

// {"action": "Probe", "label": "a", "finish": true, "send": "GO", "finishAfter": 2, "throws": false}
// finish: done on entry; finishAfter: done after that many updates; send: an event sent on
// entry; throws: every hook throws.
class Probe : public eng::FsmAction {
public:
    void load(eng::ActionReader& in) override {
        label_ = in.text("label");
        finishOnEnter_ = in.flag("finish");
        if (in.has("finishAfter"))
            finishAfter_ = in.param("finishAfter", eng::VarType::Int).literalValue().asInt();
        send_ = in.optionalEvent("send");
        throws_ = in.flag("throws");
    }
    void onEnter() override {
        hook("enter");
        updates_ = 0;
        if (send_ >= 0) sendEvent(send_);
        if (finishOnEnter_) finish();
    }
    void onUpdate(float, float) override {
        hook("update");
        if (++updates_ == finishAfter_) finish();
    }
    void onExit() override { hook("exit"); }

private:
    void hook(const char* what) {
        probeLog().push_back(label_ + ":" + what);
        if (throws_) throw std::runtime_error(label_ + " broke");
    }
    std::string label_;
    bool finishOnEnter_ = false;
    bool throws_ = false;
    int finishAfter_ = -1;
    int send_ = -1;
    int updates_ = 0;
};

inline void describe(eng::TypeBuilder<Probe>& t) {
    t.name("Probe").base<eng::FsmAction>();
}

inline std::shared_ptr<const eng::FsmGraph> graphOf(const std::string& json,
                                                    const std::string& source = "test.json") {
    eng::registerType<Probe>();
    return eng::FsmGraph::parse(json, source);
}

// Everything the probes logged so far, and a fresh start.
inline Lines takeLog() {
    return std::exchange(probeLog(), {});
}

// The scene tests' capture of the engine log serves here too.
using LogCapture = scene_test::LogCapture;

class MachineTest : public ::testing::Test {
protected:
    MachineTest() { probeLog().clear(); }
    std::unique_ptr<eng::StateMachine> machineOf(const std::string& json) {
        auto m = std::make_unique<eng::StateMachine>(graphOf(json));
        m->start();
        return m;
    }
    LogCapture log;
};

}  // namespace fsm_test
