/*
 * Checks callbacks and the lists that call them. A callback has an identity, its function and
 * bound object or a closure's token, and subscribing without duplicates and unsubscribing both
 * rest on comparing it. Subscribers run in the order they were added. A call works on the
 * subscribers present when it began, so callbacks may change the list or even destroy its owner.
 * Most tests let subscribers write to one log and compare that log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/VelaAction.h"

namespace {

using game::VelaAction;
using game::VelaCallback;

// A subscriber that records what it hears, under its name.
struct Listener {
    std::string name;
    // Listeners share one log, which makes the order between them visible. It is not owned and
    // must outlive them.
    std::vector<std::string>* log;
    void heard() { log->push_back(name); }
    void heardInt(int n) { log->push_back(name + std::to_string(n)); }
    void heardBoth(int n, bool b) const { log->push_back(name + std::to_string(n) + (b ? "t" : "f")); }
};

// A free function has no object to write to, so its calls are counted here; the test that uses the
// count sets it to zero first.
int freeCalls = 0;
void freeHandler(int) {
    ++freeCalls;
}
void otherFreeHandler(int) {}

TEST(VelaCallback, IdentityFollowsFunctionAndBoundObject) {
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    auto closure = VelaCallback<int>::closure([](int) {});
    // Wrapping this lambda twice gives two tokens, so the results differ although the code is the
    // same. To unsubscribe a closure, a copy of the original callback has to be kept.
    auto sameLambda = [](int) {};

    struct Case {
        VelaCallback<int> x, y;
        bool equal;
    };
    const Case cases[] = {
        {{&a, &Listener::heardInt}, {&a, &Listener::heardInt}, true},
        {{&a, &Listener::heardInt}, {&b, &Listener::heardInt}, false},
        {&freeHandler, &freeHandler, true},
        {&freeHandler, &otherFreeHandler, false},
        {closure, closure, true},  // copies of one closure share its token
        {VelaCallback<int>::closure(sameLambda), VelaCallback<int>::closure(sameLambda), false},
        {&freeHandler, closure, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].x == cases[i].y, cases[i].equal) << "case " << i;
    }
    // A member of the wrong signature for the event cannot be bound: checked at compile time.
    static_assert(
        !std::is_constructible_v<VelaCallback<int>, Listener*, void (Listener::*)(int, bool) const>);
}

TEST(VelaCallback, NullFunctionOrObjectIsRejected) {
    // A null is refused when the callback is built, so the mistake surfaces there and not at some
    // later call.
    void (*none)(int) = nullptr;
    Listener* nobody = nullptr;
    EXPECT_THROW(VelaCallback<int>{none}, std::invalid_argument);
    EXPECT_THROW((VelaCallback<int>{nobody, &Listener::heardInt}), std::invalid_argument);
}

class Subscriptions : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    // Declared after the listeners, so the event goes first when the fixture is destroyed and
    // never outlives the objects bound to it.
    VelaAction<> event;
};

TEST_F(Subscriptions, OnActionRefusesDuplicatesAndRemoveUndoesIt) {
    event.OnAction({&a, &Listener::heard});
    event.OnAction({&a, &Listener::heard});
    event.OnAction({&b, &Listener::heard});
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // This callback is built anew and still finds the subscription, because the object and the
    // function are equal.
    event.removeOnAction({&a, &Listener::heard});
    event.removeOnAction({&c, &Listener::heard});  // not subscribed: nothing happens
    log.clear();
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(Subscriptions, JustActionLeavesOnlyTheNewSubscriber) {
    event.OnAction({&a, &Listener::heard});
    event.OnAction({&b, &Listener::heard});
    event.OnAction({&c, &Listener::heard});
    // The subscriber is already in the list; the others are dropped and it remains exactly once.
    event.JustAction({&b, &Listener::heard});
    EXPECT_EQ(event.subscriberCount(), 1u);
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    event.removeJustAction({&b, &Listener::heard});
    EXPECT_EQ(event.subscriberCount(), 0u);
    event.doAction();  // empty: nothing, no error
}

TEST(CallbackList, AddKeepsDuplicatesAndRemoveTakesTheLastOccurrence) {
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    game::CallbackList<> list;
    list.add({&a, &Listener::heard});
    list.add({&b, &Listener::heard});
    list.add({&a, &Listener::heard});
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // The list is a, b, a. Taking the last occurrence leaves a, b; taking the first would leave b,
    // a.
    EXPECT_TRUE(list.remove({&a, &Listener::heard}));
    log.clear();
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // the first registration stays
}

TEST(VelaAction, PassesItsArgumentsToEveryKindOfCallback) {
    std::vector<std::string> log;
    Listener a{"a", &log};
    const Listener k{"k", &log};
    VelaAction<int, bool> both;
    both.OnAction({&k, &Listener::heardBoth});  // const member on a const object
    both.OnAction(
        VelaCallback<int, bool>::closure([&](int n, bool) { log.push_back("l" + std::to_string(n)); }));
    both.doAction(7, true);
    EXPECT_EQ(log, (std::vector<std::string>{"k7t", "l7"}));

    freeCalls = 0;
    VelaAction<int> one;
    one.OnAction(&freeHandler);
    one.OnAction(&freeHandler);
    one.OnAction({&a, &Listener::heardInt});
    one.doAction(3);
    // The second subscription of the same function was refused, so one call is counted, not two.
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(log.back(), "a3");

    VelaAction<std::string> text;
    std::string got;
    // The closure may take its argument by const reference although the event is declared with a
    // plain string.
    text.OnAction(VelaCallback<std::string>::closure([&](const std::string& s) { got = s; }));
    text.doAction("musicVolume");
    EXPECT_EQ(got, "musicVolume");
}

TEST(VelaAction, CopyTakesTheSubscribersOfThatMomentOnly) {
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    VelaAction<> original;
    original.OnAction({&a, &Listener::heard});
    // The copy starts with a alone. Afterwards b joins only the original, while c joins and a
    // leaves only the copy, so each log shows a separate list.
    VelaAction<> copy = original;
    original.OnAction({&b, &Listener::heard});
    copy.OnAction({&c, &Listener::heard});
    copy.removeOnAction({&a, &Listener::heard});

    original.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    copy.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

// Changes made by callbacks during a call take effect from the next call on.
class DuringNotification : public ::testing::Test {
protected:
    VelaAction<> event;
    std::vector<std::string> log;
    // Each call makes a closure with a new token, so a test that wants to remove one later has to
    // keep the returned callback. The name is captured by value because the argument may be gone
    // by then.
    VelaCallback<> record(const std::string& name) {
        return VelaCallback<>::closure([this, name] { log.push_back(name); });
    }
};

TEST_F(DuringNotification, SelfUnsubscribeLetsTheRestRunAndSticks) {
    // The variable must exist before the closure that refers to it. It is filled with a stand-by
    // first and then assigned, so the removal inside sees the final callback.
    VelaCallback<> leaver = record("unused");
    leaver = VelaCallback<>::closure([&] {
        log.push_back("leaver");
        // The callback removes itself while the list is being called; "last" must still run,
        // neither skipped nor called twice.
        event.removeOnAction(leaver);
    });
    event.OnAction(record("first"));
    event.OnAction(leaver);
    event.OnAction(record("last"));
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "leaver", "last"}));
    log.clear();
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
}

TEST_F(DuringNotification, SubscribingAndRemovingOthersWaitForTheNextCall) {
    auto late = record("late");
    auto victim = record("victim");
    event.OnAction(VelaCallback<>::closure([&] {
        log.push_back("changer");
        event.OnAction(late);
        // The victim stands later in the same list and is still called this time, just as "late"
        // is not called until the next.
        event.removeOnAction(victim);
    }));
    event.OnAction(victim);
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"changer", "victim"}));
    log.clear();
    event.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"changer", "late"}));
}

TEST_F(DuringNotification, OwnerDestroyedByACallbackFinishesTheCall) {
    auto owned = std::make_unique<VelaAction<>>();
    // This closure destroys the action that is calling it, so the running call must keep the
    // callbacks alive itself and not touch the owner afterwards.
    owned->OnAction(VelaCallback<>::closure([&] { owned.reset(); }));
    owned->OnAction(record("after"));
    owned->doAction();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(DuringNotification, AThrowingCallbackStopsTheRestAndReachesTheCaller) {
    event.OnAction(record("before"));
    event.OnAction(VelaCallback<>::closure([] { throw std::runtime_error("subscriber failed"); }));
    event.OnAction(record("after"));
    // The exception is not caught by the action: "after" is never called, and the caller has to
    // deal with it.
    EXPECT_THROW(event.doAction(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(event.subscriberCount(), 3u);  // the list itself is untouched
}

}  // namespace
