/*
 * Checks calls made by operation name on reflected objects: plain and static calls, messages and
 * delegates. A call finds the operation through the runtime type of the receiver, converts the
 * arguments, and returns a CallResult that carries either a value or an error text, so even an
 * exception in the callee comes back as a result. Messages and delegates add an outer optional
 * layer that is empty when no fitting operation exists. The test types must be registered before
 * any of this works.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestTypes.h"
#include "engine/reflect/Invoke.h"

namespace {

using eng::Value;
using testtypes::Bow;
using testtypes::Launcher;
using testtypes::Target;

class Invoke : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so registering the same types again must be harmless.
    void SetUp() override { testtypes::registerAll(); }
    Bow bow;
    Launcher launcher;
    Target target;
};

struct CallCase {
    const char* label;
    bool onBow;  // else on the plain Launcher
    const char* name;
    std::vector<Value> args;
    // A result to compare on success, or the parts an error must name.
    Value result;
    // An empty list means the call is expected to succeed; otherwise each part must occur
    // somewhere in the error.
    std::vector<std::string> errorParts;
};

TEST_F(Invoke, CallsByNameWithRightAndWrongNamesCountsAndTypes) {
    // Conversions only go the widening way: int to float or double, and float to double. The
    // reverse is refused even when no digits would be lost, as with 2.0 for a float or 1.0f for an
    // int.
    const std::vector<CallCase> cases = {
        {"own operation", false, "Fire", {}, Value(1), {}},
        {"inherited operation", true, "Fire", {}, Value(1), {}},
        {"virtual call reaches the override", true, "Kind", {}, Value(std::string("bow")), {}},
        {"int widens to a float parameter", false, "SetPower", {Value(2)}, Value(), {}},
        {"int and float widen to double",
         false,
         "Mix",
         {Value(1), Value(2.5f), Value("abc")},
         Value(6.5),
         {}},
        {"int converts to an enum", false, "SetMode", {Value(1)}, Value(), {}},
        {"none is an empty reference", false, "Aim", {Value()}, Value(), {}},
        {"static operation called on an object", false, "Twice", {Value(4)}, Value(8), {}},
        {"subclass operation", true, "Draw", {Value(2.0f), Value(glm::vec3(0, 0, 3))}, Value(6.0f), {}},
        {"unknown name", true, "Fly", {}, Value(), {"Bow has no operation \"Fly\""}},
        {"too many arguments",
         false,
         "Fire",
         {Value(1)},
         Value(),
         {"int Launcher.Fire()", "takes 0 arguments, got 1"}},
        {"too few arguments",
         false,
         "SetPower",
         {},
         Value(),
         {"Launcher.SetPower(float)", "takes 1 argument, got 0"}},
        {"string for a float",
         false,
         "SetPower",
         {Value("x")},
         Value(),
         {"Launcher.SetPower(float)", "argument 1 must be float", "got string \"x\""}},
        {"double does not narrow to float",
         false,
         "SetPower",
         {Value(2.0)},
         Value(),
         {"must be float, got double 2"}},
        {"float does not narrow to int",
         false,
         "Twice",
         {Value(1.0f)},
         Value(),
         {"must be int, got float 1"}},
        {"wrong argument among several",
         true,
         "Draw",
         {Value(1.0f), Value(glm::vec2(1, 2))},
         Value(),
         {"float Bow.Draw(float, vec3)", "argument 2 must be vec3, got vec2 (1, 2)"}},
        {"object of the wrong class",
         false,
         "Aim",
         {Value(&launcher)},
         Value(),
         {"must be Ref<Target>, got object Launcher#"}},
        {"exception of the callee",
         false,
         "Snap",
         {},
         Value(),
         {"void Launcher.Snap() failed: string snapped"}},
        {"exception of another kind",
         false,
         "SnapOddly",
         {},
         Value(),
         {"Launcher.SnapOddly()", "unknown exception"}},
    };
    for (const auto& c : cases) {
        // Fresh objects for each case keep state from carrying over: Fire returns a running count,
        // so a reused receiver would not give 1 again.
        Bow b;
        Launcher l;
        // The receiver is passed as a plain Object, so the operation has to be found by the
        // runtime type and not by the static one.
        eng::Object& receiver = c.onBow ? static_cast<eng::Object&>(b) : l;
        eng::CallResult r = eng::invoke(receiver, c.name, c.args);
        if (c.errorParts.empty()) {
            ASSERT_TRUE(r.ok()) << c.label << ": " << r.error();
            EXPECT_EQ(r.value(), c.result) << c.label << ": got " << r.value().describe();
        } else {
            ASSERT_FALSE(r.ok()) << c.label;
            // A failed call carries no leftover result, only the empty Value.
            EXPECT_EQ(r.value(), Value()) << c.label;
            // Parts are searched for instead of the whole text, which lets a case stop at
            // Launcher# and leave out what follows it.
            for (const auto& part : c.errorParts)
                EXPECT_NE(r.error().find(part), std::string::npos) << c.label << ": " << r.error();
        }
    }
}

TEST_F(Invoke, CallsChangeTheTargetAndConvertObjectArguments) {
    ASSERT_TRUE(eng::invoke(bow, "SetPower", {Value(3)}));
    EXPECT_EQ(bow.power, 3.0f);
    ASSERT_TRUE(eng::invoke(bow, "SetMode", {Value(1)}));
    EXPECT_EQ(bow.mode, testtypes::Mode::Duel);
    // The argument is a plain object pointer, which has to become a typed reference to the same
    // object, not to a copy.
    ASSERT_TRUE(eng::invoke(bow, "Aim", {Value(&target)}));
    EXPECT_EQ(bow.aim.get(), &target);
    ASSERT_TRUE(eng::invoke(bow, "Aim", {Value(nullptr)}));
    EXPECT_FALSE(bow.aim);
}

TEST_F(Invoke, ASubclassOperationHidesTheInheritedOne) {
    // Starting at 5 makes both outcomes visible: the Bow version sets -1 and the Launcher version
    // 0, so neither can pass without having run.
    bow.shots = 5;
    launcher.shots = 5;
    ASSERT_TRUE(eng::invoke(bow, "Reset"));
    ASSERT_TRUE(eng::invoke(launcher, "Reset"));
    EXPECT_EQ(bow.shots, -1);
    EXPECT_EQ(launcher.shots, 0);
}

TEST_F(Invoke, StaticOperationsByTypeName) {
    EXPECT_EQ(eng::invokeStatic("Launcher", "Twice", {Value(21)}).value(), Value(42));
    // The lookup by type name also climbs to the base type, so Bow answers with the operation of
    // Launcher.
    EXPECT_EQ(eng::invokeStatic("Bow", "Twice", {Value(1)}).value(), Value(2)) << "inherited";
    eng::CallResult plain =
        eng::invokeStatic("RecordPlus", "Count", {Value(Value::List{Value(1), Value(2)})});
    EXPECT_EQ(plain.value(), Value(2)) << plain.error();

    // Turns either outcome into text, so a call that succeeds by mistake shows up as a readable
    // mismatch.
    auto error = [](eng::CallResult r) { return r.ok() ? std::string("(no error)") : r.error(); };
    EXPECT_EQ(error(eng::invokeStatic("Nobody", "Twice", {Value(1)})), "no type is named \"Nobody\"");
    EXPECT_EQ(error(eng::invokeStatic("Launcher", "Fire")),
              "int Launcher.Fire() is not static: it needs an object");
    EXPECT_EQ(error(eng::invokeStatic("Launcher", "Twice")),
              "int Launcher.Twice(int) takes 1 argument, got 0");
    // A list is checked element by element: one string among the ints refuses the whole argument,
    // and the message prints the list as it was given.
    EXPECT_EQ(error(eng::invokeStatic("Record", "Count", {Value(Value::List{Value(1), Value("x")})})),
              "int Record.Count(list of int): argument 1 must be list of int, got list [1, \"x\"]");
}

TEST_F(Invoke, AnOperationCalledDirectlyChecksItsTarget) {
    // Calling through the OperationInfo skips the lookup on the receiver, so call itself has to
    // check that the target is of the owning class.
    const eng::OperationInfo* fire = bow.typeInfo().findOperation("Fire");
    ASSERT_NE(fire, nullptr);
    eng::CallResult r = fire->call(&target, {});
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("cannot be called on Target#"), std::string::npos) << r.error();
    // A null target is a failed result too, not a crash.
    EXPECT_FALSE(fire->call(nullptr, {}).ok());
}

TEST_F(Invoke, MessagesTakeNoArgumentOrOne) {
    bow.shots = 3;
    // The outer layer says whether a receiver was found and the inner one how the call went, so
    // both have to be tested.
    auto ignored = eng::sendMessage(bow, "Fire", Value("ignored"));
    ASSERT_TRUE(ignored && ignored->ok()) << "a receiver without parameters ignores the argument";
    // The count going from 3 to 4 proves that the operation ran and was not merely found.
    EXPECT_EQ(bow.shots, 4);

    auto given = eng::sendMessage(bow, "SetPower", Value(7));
    ASSERT_TRUE(given && given->ok());
    EXPECT_EQ(bow.power, 7.0f);

    // SetPower does count as a receiver, having one parameter, so the missing argument is an error
    // of the call and not an absent receiver.
    auto missingArg = eng::sendMessage(bow, "SetPower");
    ASSERT_TRUE(missingArg);
    EXPECT_FALSE(missingArg->ok());

    // An exception in the receiver is kept in the result, so it cannot be mistaken for having no
    // receiver.
    auto failing = eng::sendMessage(bow, "Snap");
    ASSERT_TRUE(failing);
    EXPECT_NE(failing->error().find("string snapped"), std::string::npos);

    EXPECT_FALSE(eng::sendMessage(bow, "Nobody")) << "no receiver";
    EXPECT_FALSE(eng::sendMessage(bow, "Mix", Value(1))) << "three parameters is no receiver";
    EXPECT_FALSE(eng::sendMessage(bow, "Twice", Value(1))) << "static operations receive no messages";
    EXPECT_EQ(eng::findMessageReceiver(bow.typeInfo(), "Draw"), nullptr) << "two parameters";
    // Where both classes have the operation, the one nearest to the runtime type is picked.
    EXPECT_EQ(eng::findMessageReceiver(bow.typeInfo(), "Reset")->owner().name(), "Bow");
}

TEST_F(Invoke, DelegatesBindOperationsWithoutParametersWeakly) {
    auto fire = eng::getDelegate(bow, "Fire");
    ASSERT_TRUE(fire);
    EXPECT_EQ((*fire)().value(), Value(1));
    // The second call returns 2 because the delegate works on the bound object itself, whose count
    // goes on.
    EXPECT_EQ((*fire)().value(), Value(2));

    EXPECT_FALSE(eng::getDelegate(bow, "SetPower")) << "needs an argument";
    EXPECT_FALSE(eng::getDelegate(bow, "Twice")) << "static";
    EXPECT_FALSE(eng::getDelegate(bow, "Nobody"));

    auto doomed = std::make_unique<Bow>();
    auto reset = eng::getDelegate(*doomed, "Reset");
    ASSERT_TRUE(reset);
    // The delegate does not keep the object alive. Calling it afterwards must notice the loss and
    // return an error, without touching the dead object.
    doomed.reset();
    eng::CallResult r = (*reset)();
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("destroyed"), std::string::npos) << r.error();
}

}  // namespace
