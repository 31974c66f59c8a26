/*
 * Calls operations by name on game objects and compares what the receivers write to the shared
 * journal with what comes back in the result. SendMessage reaches the components of one object,
 * BroadcastMessage walks down the hierarchy from it, and Invoke makes one direct call that returns
 * a value. Failures are checked in the returned result and, for sent messages, also in the
 * captured error log. The journal grows with each call, so a test that makes several either clears
 * it in between or checks only the counts.
 */
#include <gtest/gtest.h>

#include "ComponentTest.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using eng::GameObject;
using eng::SendMessageOptions;
using eng::Value;
using scene_test::Echo;
using scene_test::journal;
using scene_test::Lines;
using scene_test::Listener;

class Messages : public scene_test::ComponentTest {
protected:
    // The object owns the new component; the reference is only for setting it up. The label starts
    // the journal lines of this listener, which tells several listeners on one object apart.
    Listener& listener(GameObject& o, const std::string& label) {
        auto& l = o.AddComponent<Listener>();
        l.label = label;
        return l;
    }
    // Matches part of a line anywhere in the log so far, so a hit shows that the error was logged
    // at some point, not which call logged it.
    bool logged(const std::string& part) const {
        for (const auto& line : errors.lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Messages, ReachEveryEnabledReceiverOfTheObjectInComponentOrder) {
    auto& o = GameObject::Create("Bow");
    listener(o, "first");
    o.AddComponent<Echo>();
    // Disabled, so it writes nothing and is not counted: five components are added here, but only
    // first, Echo and last make up the 3 received.
    listener(o, "off").setEnabled(false);
    o.AddComponent<scene_test::Unlisted>();  // no Ping: not a receiver, not an error
    listener(o, "last");

    auto r = o.SendMessage("Ping");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.received, 3);
    EXPECT_EQ(journal(), (Lines{"first:Ping", "Bow:Echo", "last:Ping"}));

    auto none = o.SendMessage("Nobody");
    EXPECT_TRUE(none.ok()) << "no receiver is fine by default";
    EXPECT_EQ(none.received, 0);
    // The option turns a missing receiver from a normal result into an error, which is both
    // returned and logged. The nullopt stands for a message without an argument.
    auto required = o.SendMessage("Nobody", std::nullopt, SendMessageOptions::RequireReceiver);
    ASSERT_EQ(required.errors, (Lines{"SendMessage \"Nobody\" has no receiver on 'Bow'"}));
    EXPECT_TRUE(logged("has no receiver on 'Bow'"));
}

// Each row sends one message to an object with one Listener.
TEST_F(Messages, ArgumentsConvertOrFailWithTheReason) {
    // A row fills either heard or error. The loop looks at the first character of error to decide
    // which set of checks applies.
    struct Row {
        const char* name;
        std::optional<Value> arg;
        const char* heard;  // journal line, or "" when the call fails
        const char* error;  // part of the error, or "" when it succeeds
    };
    const Row rows[] = {
        {"Ping", std::nullopt, "l:Ping", ""},
        {"Ping", Value("ignored"), "l:Ping", ""},  // a receiver without parameter ignores it
        {"Take", Value(3), "l:Take 3", ""},
        {"Aim", Value(glm::vec3(1, 2, 3)), "l:Aim (1, 2, 3)", ""},
        {"Greet", Value("hi"), "l:Greet hi", ""},
        {"Take", Value(2.5f), "", "void Listener.Take(int): argument 1 must be int, got float 2.5"},
        {"Take", Value("3"), "", "argument 1 must be int, got string \"3\""},
        {"Take", std::nullopt, "", "void Listener.Take(int) takes 1 argument, got 0"},
        {"Aim", Value(1), "", "argument 1 must be vec3, got int 1"},
        {"Pair", Value(1), "",
         "void Listener.Pair(int, int) takes more than one argument, so it cannot receive"},
        {"Count", std::nullopt, "", "int Listener.Count() is static, so it cannot receive messages"},
        {"Fail", std::nullopt, "", "void Listener.Fail() failed: the string snapped"},
    };
    auto& o = GameObject::Create("Target");
    listener(o, "l");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " with " + (row.arg ? row.arg->describe() : "no argument"));
        // One Listener serves all rows, so the line of the row before has to go before the exact
        // comparisons below.
        journal().clear();
        auto r = o.SendMessage(row.name, row.arg);
        if (*row.error) {
            ASSERT_EQ(r.errors.size(), 1u);
            // Searching backwards from position 0 can match only at the very start, so this checks
            // the prefix that names the message and the target. The reason itself is looked for
            // separately below.
            EXPECT_EQ(r.errors[0].rfind(std::string("SendMessage \"") + row.name + "\" to 'Target': ", 0), 0u)
                << r.errors[0];
            EXPECT_NE(r.errors[0].find(row.error), std::string::npos) << r.errors[0];
            EXPECT_TRUE(logged(row.error));
            // A failed call does not count as received, whether the argument was refused or, as in
            // the Fail row, the operation itself failed.
            EXPECT_EQ(r.received, 0);
            EXPECT_TRUE(journal().empty());
        } else {
            // The text after << is evaluated only when the check fails, so a successful row does
            // not index its empty error list.
            EXPECT_TRUE(r.ok()) << r.errors[0];
            EXPECT_EQ(r.received, 1);
            EXPECT_EQ(journal(), (Lines{row.heard}));
        }
    }
}

// The order is depth first: Grandchild comes before Sibling although it lies deeper. Of the seven
// listeners, childOff is disabled and the two at or below Hidden are inactive, which leaves 4.
TEST_F(Messages, BroadcastReachesActiveDescendantsParentsFirst) {
    auto& root = GameObject::Create("Root");
    listener(root, "root");
    auto& child = GameObject::Create("Child", root.transform());
    listener(child, "child");
    listener(child, "childOff").setEnabled(false);
    auto& grandchild = GameObject::Create("Grandchild", child.transform());
    listener(grandchild, "grandchild");
    auto& hidden = GameObject::Create("Hidden", root.transform());
    listener(hidden, "hidden");
    listener(GameObject::Create("UnderHidden", hidden.transform()), "underHidden");
    // Turning off Hidden also silences UnderHidden, which is not turned off itself.
    hidden.SetActive(false);
    auto& sibling = GameObject::Create("Sibling", root.transform());
    listener(sibling, "sibling");

    auto r = root.BroadcastMessage("Take", Value(4));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.received, 4);
    EXPECT_EQ(journal(), (Lines{"root:Take 4", "child:Take 4", "grandchild:Take 4", "sibling:Take 4"}));

    // A receiver that turns off an object later in the walk: that object hears nothing.
    journal().clear();
    // Whether an object is active has to be asked when the walk arrives there. A list of receivers
    // gathered beforehand would still include Sibling and give a fourth line.
    root.BroadcastMessage("TurnOff", Value("Sibling"));
    EXPECT_EQ(journal(),
              (Lines{"root:TurnOff Sibling", "child:TurnOff Sibling", "grandchild:TurnOff Sibling"}));

    journal().clear();
    // With nobody reached, RequireReceiver makes this an error. The text says "under" where
    // SendMessage says "on", because a whole subtree was searched.
    auto fromHidden = hidden.BroadcastMessage("Ping", std::nullopt, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(journal().empty()) << "an inactive object and its children hear nothing";
    EXPECT_EQ(fromHidden.errors, (Lines{"BroadcastMessage \"Ping\" has no receiver under 'Hidden'"}));
}

TEST_F(Messages, ComponentsSendThroughTheirObject) {
    auto& o = GameObject::Create("Bow");
    auto& first = listener(o, "first");
    listener(GameObject::Create("Child", o.transform()), "child");
    // The sender receives its own message. SendMessage stays on its object and gives 1;
    // BroadcastMessage adds the child's listener and gives 2.
    EXPECT_EQ(first.SendMessage("Ping").received, 1);
    EXPECT_EQ(first.BroadcastMessage("Ping").received, 2);
}

TEST_F(Messages, InvokeCallsTheFirstComponentWithTheOperationAndReportsErrors) {
    auto& o = GameObject::Create("Calc");
    // Echo comes before the Listener but has no Add, so the search has to pass over it instead of
    // giving up at the first component.
    o.AddComponent<Echo>();
    listener(o, "calc").setEnabled(false);  // a direct call reaches a disabled component
    auto sum = o.Invoke("Add", {Value(2), Value(3)});
    ASSERT_TRUE(sum) << sum.error();
    EXPECT_EQ(sum.value(), Value(5));

    struct Row {
        const char* name;
        std::vector<Value> args;
        const char* error;
    };
    const Row rows[] = {
        {"Nope", {}, "'Calc' has no component with an operation \"Nope\""},
        {"Add", {Value(1)}, "int Listener.Add(int, int) takes 2 arguments, got 1"},
        {"Add",
         {Value(1), Value("2")},
         "int Listener.Add(int, int): argument 2 must be int, got string \"2\""},
        {"Fail", {}, "void Listener.Fail() failed: the string snapped"},
    };
    for (const Row& row : rows) {
        // The errors are compared whole here, without the message prefix that SendMessage adds.
        // The last row shows that a failure inside the operation comes back as an error and does
        // not escape as an exception.
        auto r = o.Invoke(row.name, row.args);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error(), row.error);
    }
    // Only components are searched, so an operation of the GameObject itself is not found this
    // way, and the object stays active until the next call.
    EXPECT_EQ(o.Invoke("SetActive", {Value(false)}).error(),
              "'Calc' has no component with an operation \"SetActive\"")
        << "the object's own operations are called with eng::invoke";
    EXPECT_TRUE(eng::invoke(o, "SetActive", {Value(false)}));
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(Messages, SceneClassesAreRegisteredWithTheirFields) {
    auto& o = GameObject::Create("Arrow");
    auto& l = listener(o, "l");
    EXPECT_EQ(o.typeInfo().name(), "GameObject");
    EXPECT_EQ(o.transform().typeInfo().name(), "Transform");
    EXPECT_EQ(l.typeInfo().base()->name(), "Component") << "a component's describe need not name its base";
    EXPECT_EQ(o.AddComponent<scene_test::Unlisted>().typeInfo().name(), "Component");

    const eng::TypeInfo& go = o.typeInfo();
    // A value outside the range is refused with an error text instead of being cut to fit: 40 is
    // above the highest layer, 31.
    ASSERT_TRUE(go.findField("layer")->set(o, Value(40)).error().find("must be 0 to 31") !=
                std::string::npos);
    EXPECT_TRUE(go.findField("tag")->set(o, Value("Arrow")));
    EXPECT_EQ(o.tag(), "Arrow");
    // Setting a field by name must change the state that the ordinary getter reads, not a separate
    // copy.
    EXPECT_TRUE(l.typeInfo().findField("enabled")->set(l, Value(false)));
    EXPECT_FALSE(l.enabled());
    const eng::FieldInfo* euler = o.transform().typeInfo().findField("localEulerAngles");
    EXPECT_TRUE(euler->set(o.transform(), Value(glm::vec3(0, 90, 0))));
    EXPECT_FALSE(euler->stored()) << "the rotation is stored once, as localRotation";
    EXPECT_FALSE(o.transform().typeInfo().findField("enabled")->set(o.transform(), Value(false)))
        << "a Transform cannot be disabled";
}

}  // namespace
