/*
 * Checks what the type registry holds after registerAll and how it refuses bad descriptions. The
 * fixture registers the shared types before each test and looks them up by name. The tests then
 * follow the resulting TypeInfo to bases, creation, fields and operations, and read and write real
 * objects through Value. The last test feeds in four broken descriptions and confirms that the
 * registry is as it was. The registry is one shared instance, so whatever a test registers stays
 * visible to later tests in the same process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "TestTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using eng::TypeRegistry;
using eng::Value;
using namespace testtypes;

class Registry : public ::testing::Test {
protected:
    // Runs before each test against the same shared registry, so registering the same types again
    // has to be accepted.
    void SetUp() override { registerAll(); }
    const TypeRegistry& reg = TypeRegistry::shared();
    const eng::TypeInfo& type(const char* name) {
        const eng::TypeInfo* t = reg.find(name);
        // Throwing here ends the test with the missing name in the message, where returning *t
        // would dereference null.
        if (!t) throw std::logic_error(std::string("not registered: ") + name);
        return *t;
    }
};

TEST_F(Registry, FindsTypesByNameAndCppTypeAndKnowsSubclasses) {
    EXPECT_EQ(reg.find<Bow>(), reg.find("Bow"));
    EXPECT_EQ(type("Bow").cppType(), std::type_index(typeid(Bow)));
    EXPECT_EQ(reg.find("Nobody"), nullptr);
    // Lookup by C++ type is exact: Longbow is not found here, although a Longbow object answers as
    // Bow.
    EXPECT_EQ(reg.find<Longbow>(), nullptr);

    EXPECT_TRUE(type("Bow").isA(type("Launcher")));
    EXPECT_TRUE(type("Bow").isA(reg.objectType()));
    EXPECT_FALSE(type("Launcher").isA(type("Bow")));
    EXPECT_FALSE(type("Target").isA(type("Launcher")));
    // Launcher's description names no base, yet its base is Object, because the class derives from
    // eng::Object. Record does not, so its base stays null.
    EXPECT_EQ(type("Launcher").base(), &reg.objectType()) << "object classes derive from Object";
    EXPECT_EQ(type("Record").base(), nullptr);
    EXPECT_TRUE(type("RecordPlus").isA(type("Record")));
    EXPECT_FALSE(type("Record").isObject());
}

TEST_F(Registry, AnObjectAnswersAsItsClassOrItsNearestRegisteredBase) {
    Bow bow;
    Longbow longbow;
    Stray stray;
    EXPECT_EQ(bow.typeInfo().name(), "Bow");
    EXPECT_EQ(longbow.typeInfo().name(), "Bow");
    EXPECT_EQ(stray.typeInfo().name(), "Object");
    eng::Object& asObject = bow;
    EXPECT_EQ(asObject.typeInfo().name(), "Bow");
}

TEST_F(Registry, CreatesDefaultConstructibleObjectClassesByName) {
    auto made = type("Bow").create();
    ASSERT_NE(made, nullptr);
    // create() hands back a pointer to the base class, so the cast proves that a whole Bow was
    // built.
    EXPECT_NE(dynamic_cast<Bow*>(made.get()), nullptr);
    EXPECT_EQ(made->typeInfo().name(), "Bow");
    EXPECT_FALSE(type("Abstract").canCreate());
    EXPECT_EQ(type("Abstract").create(), nullptr);
    EXPECT_FALSE(type("Record").canCreate()) << "records are not objects";
}

TEST_F(Registry, ListsFieldsAndOperationsIncludingInheritedOnes) {
    std::vector<std::string> fields;
    for (const auto* f : type("Bow").fields())
        fields.push_back(f->name());
    // Inherited entries come in the order Launcher describes them, with properties listed among
    // the fields. Bow adds none of its own, and lastMix is missing because it is never described.
    EXPECT_EQ(fields, (std::vector<std::string>{"shots", "power", "label", "aim", "history", "coins", "mode",
                                                "Range", "Kind"}));

    auto ops = type("Bow").operations();
    auto named = [&](const std::string& n) {
        return std::count_if(ops.begin(), ops.end(), [&](const auto* op) { return op->name() == n; });
    };
    EXPECT_EQ(named("Reset"), 1) << "the hidden Reset is not listed";
    EXPECT_EQ(named("Fire"), 1);
    EXPECT_EQ(type("Bow").findOperation("Reset")->owner().name(), "Bow");
    EXPECT_EQ(type("Launcher").findOperation("Reset")->owner().name(), "Launcher");

    const auto* mix = type("Bow").findOperation("Mix");
    ASSERT_NE(mix, nullptr);
    // The signature names the class that described the operation, Launcher, even when it is found
    // through Bow, and the const reference to std::string reads as plain string.
    EXPECT_EQ(mix->signature(), "double Launcher.Mix(int, double, string)");
    EXPECT_FALSE(mix->isStatic());
    EXPECT_TRUE(type("Bow").findOperation("Twice")->isStatic());
    EXPECT_EQ(type("Bow").findOperation("Aim")->parameters().at(0).name(), "Ref<Target>");
}

TEST_F(Registry, FieldsCarryTheirMarks) {
    EXPECT_FALSE(type("Bow").findField("shots")->stored());
    EXPECT_TRUE(type("Bow").findField("power")->stored());
    EXPECT_TRUE(type("Bow").findField("aim")->reference()) << "object fields are references";
    EXPECT_FALSE(type("Bow").findField("label")->reference());
    EXPECT_FALSE(type("Bow").findField("Kind")->writable());
    EXPECT_EQ(type("Bow").findField("history")->type().name(), "list of int");
    EXPECT_EQ(type("Bow").findField("coins")->type().name(), "int") << "a protected int is an int";
}

TEST_F(Registry, FieldsReadAndWriteThroughValues) {
    Bow bow;
    Target target;
    const auto& t = type("Bow");
    auto set = [&](const char* name, Value v) { return t.findField(name)->set(bow, v); };
    auto get = [&](const char* name) { return t.findField(name)->get(bow).value(); };

    EXPECT_TRUE(set("power", Value(4)));
    // The int 4 was widened on the way in. The expected Value must be a float, since an int Value
    // of 4 would not compare equal.
    EXPECT_EQ(get("power"), Value(4.0f));
    EXPECT_TRUE(set("coins", Value(12)));
    EXPECT_EQ(bow.coins.get(), 12);
    EXPECT_TRUE(set("aim", Value(&target)));
    EXPECT_EQ(get("aim"), Value(&target));
    EXPECT_TRUE(set("history", Value(Value::List{Value(3), Value(4)})));
    EXPECT_EQ(bow.history, (std::vector<int>{3, 4}));
    // An enum field is written and read as its int value, so 1 stands for Mode::Duel.
    EXPECT_TRUE(set("mode", Value(1)));
    EXPECT_EQ(get("mode"), Value(1));
    // The write goes through SetRange, which stores 30 / 10 = 3 in power.
    EXPECT_TRUE(set("Range", Value(30.0f)));
    EXPECT_EQ(bow.power, 3.0f);
    // The property was described with Launcher::Kind, but the call is virtual, so a Bow answers
    // "bow".
    EXPECT_EQ(get("Kind"), Value(std::string("bow")));

    // The 5 alone would convert. The string after it fails the whole list, so history must not end
    // up holding a 5.
    auto rejected = set("history", Value(Value::List{Value(5), Value("six")}));
    ASSERT_FALSE(rejected.ok());
    EXPECT_EQ(rejected.error(), "list of int Launcher.history: expected list of int, got list [5, \"six\"]");
    EXPECT_EQ(bow.history, (std::vector<int>{3, 4})) << "a rejected list leaves the field as it was";
    EXPECT_EQ(set("power", Value("strong")).error(),
              "float Launcher.power: expected float, got string \"strong\"");
    EXPECT_EQ(set("Kind", Value("x")).error(), "string Launcher.Kind is read-only");
    EXPECT_EQ(t.findField("power")->get(target).error(), "float Launcher.power is not a field of Target");
}

TEST_F(Registry, PlainRecordFieldsIncludingInheritedOnes) {
    RecordPlus plus;
    const auto& t = type("RecordPlus");
    ASSERT_TRUE(t.findField("level")->set(plus, Value(7)));
    ASSERT_TRUE(t.findField("bonus")->set(plus, Value(2)));
    EXPECT_EQ(plus.level, 7);
    EXPECT_EQ(plus.bonus, 2.0f);
    EXPECT_EQ(t.findField("level")->get(plus).value(), Value(7));

    // Has a field of the same name and type as Record's, to show that access is decided by the
    // registered type and not by layout.
    struct Other {
        int level = 0;
    } other;
    EXPECT_FALSE(t.findField("level")->get(other).ok()) << "an unregistered record";
    Record base;
    EXPECT_FALSE(t.findField("bonus")->get(base).ok()) << "a base record lacks the subclass field";
}

// Descriptions that break the rules; each is rejected and leaves no trace.
struct Nameless : eng::Object {};
struct TakenName : eng::Object {};
// The C++ member is power2, but it is described as "power", so the clash with Launcher is between
// described names.
struct Hider : Launcher {
    float power2 = 0;
};
struct TwoOps : eng::Object {
    void A() {}
    void B() {}
};
void describe(eng::TypeBuilder<Nameless>&) {}
void describe(eng::TypeBuilder<TakenName>& t) {
    t.name("Bow");
}
void describe(eng::TypeBuilder<Hider>& t) {
    t.name("Hider").base<Launcher>().field("power", &Hider::power2);
}
void describe(eng::TypeBuilder<TwoOps>& t) {
    t.name("TwoOps").method("A", &TwoOps::A).method("A", &TwoOps::B);
}

TEST_F(Registry, RejectsBrokenDescriptions) {
    // Runs one registration and returns the text of its logic_error, or "(accepted)" when nothing
    // is thrown, so that a missing rejection shows up as a text mismatch.
    auto message = [](auto registerIt) {
        try {
            registerIt();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("(accepted)");
    };
    EXPECT_NE(message([] { eng::registerType<Nameless>(); }).find("gives no name"), std::string::npos);
    EXPECT_EQ(message([] { eng::registerType<TakenName>(); }), "type registry: two classes are named Bow");
    EXPECT_EQ(message([] { eng::registerType<Hider>(); }),
              "type registry: Hider.power hides a field of Launcher");
    EXPECT_EQ(message([] { eng::registerType<TwoOps>(); }),
              "type registry: TwoOps describes two operations named A");
    EXPECT_EQ(reg.find<Nameless>(), nullptr);
    EXPECT_EQ(reg.find<TakenName>(), nullptr);
    // The refused TakenName must not have taken over the name: "Bow" still leads to the Bow class.
    EXPECT_EQ(reg.find("Bow")->cppType(), std::type_index(typeid(Bow)));
    EXPECT_EQ(reg.find("Hider"), nullptr);
    EXPECT_EQ(reg.find("TwoOps"), nullptr);
}

}  // namespace
