/*
 * Checks eng::Value, the holder that carries arguments and field contents between C++ types. A
 * table of conversions fixes which kinds may become which C++ types. Further tests cover object
 * references whose object has been destroyed, the error text of failed typed reads, the printed
 * form and equality. Tests that convert or print object references call registerAll first, so that
 * the classes are known to the registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "TestTypes.h"
#include "engine/reflect/ValueTraits.h"

namespace {

using eng::Value;
using eng::ValueKind;
using testtypes::Bow;
using testtypes::Launcher;
using testtypes::Target;

// Pointers that are no object references must not turn into bools.
static_assert(std::is_constructible_v<Value, Bow*>);
static_assert(!std::is_constructible_v<Value, const Bow*>);
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(std::is_constructible_v<Value, const char*>);

template <typename T>
bool converts(const Value& v) {
    // Reports only whether the conversion is allowed; the converted value is dropped.
    T out{};
    return eng::ValueTraitsOf<T>::from(v, out);
}

TEST(Value, ConvertsByTheCallRuleAndNeverNarrows) {
    testtypes::registerAll();
    Bow bow;
    Target target;
    auto destroyed = std::make_unique<Target>();
    // The Ref has to be made while the Target is still alive. The reset that follows leaves it
    // pointing at a destroyed object, which is the case the table needs.
    eng::Ref<Target> stale(destroyed.get());
    destroyed.reset();

    // The key picks the converter for a table row and also appears in the failure message.
    const std::map<std::string, std::function<bool(const Value&)>> to = {
        {"bool", converts<bool>},
        {"int", converts<int>},
        {"int64", converts<std::int64_t>},
        {"float", converts<float>},
        {"double", converts<double>},
        {"string", converts<std::string>},
        {"vec3", converts<glm::vec3>},
        {"vec4", converts<glm::vec4>},
        {"Ref<Launcher>", converts<eng::Ref<Launcher>>},
        {"Bow*", converts<Bow*>},
        {"Ref<Target>", converts<eng::Ref<Target>>},
        {"list of float", converts<std::vector<float>>},
    };
    struct Case {
        Value value;
        std::string target;
        bool ok;
    };
    // The kind decides, not the number held. An int may become int64, float or double, but an
    // int64 3 is refused as an int although it would fit, and a double 1.5 is refused as a float
    // although it is exact. Lists convert element by element, so one double spoils a list of
    // float, and a lone float is not wrapped into a list. An empty Value passes as a null
    // reference but not as an int, and a stale reference still converts.
    const std::vector<Case> cases = {
        {Value(true), "bool", true},
        {Value(1), "bool", false},
        {Value(3), "int", true},
        {Value(3), "int64", true},
        {Value(3), "float", true},
        {Value(3), "double", true},
        {Value(std::int64_t(3)), "int", false},
        {Value(std::int64_t(3)), "int64", true},
        {Value(std::int64_t(3)), "float", false},
        {Value(1.5f), "float", true},
        {Value(1.5f), "double", true},
        {Value(1.5f), "int", false},
        {Value(1.5), "float", false},
        {Value(1.5), "double", true},
        {Value("3"), "int", false},
        {Value("3"), "string", true},
        {Value(glm::vec3(1)), "vec3", true},
        {Value(glm::vec3(1)), "vec4", false},
        {Value(glm::vec4(1)), "vec4", true},
        {Value(&bow), "Ref<Launcher>", true},
        {Value(&bow), "Bow*", true},
        {Value(&bow), "Ref<Target>", false},
        {Value(&target), "Bow*", false},
        {Value(), "Ref<Target>", true},
        {Value(), "Bow*", true},
        {Value(), "int", false},
        {Value(stale), "Ref<Target>", true},
        {Value(Value::List{Value(1), Value(2.5f)}), "list of float", true},
        {Value(Value::List{Value(1), Value(2.5)}), "list of float", false},
        {Value(1.0f), "list of float", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(to.at(c.target)(c.value), c.ok) << c.value.describe() << " to " << c.target;
}

TEST(Value, ObjectReferencesReadAsTheRightReferent) {
    testtypes::registerAll();
    Bow bow;
    auto asLauncher = eng::valueAs<eng::Ref<Launcher>>(Value(&bow));
    EXPECT_EQ(asLauncher.get(), &bow);
    // An empty Value reads as a null pointer without an error.
    EXPECT_EQ(eng::valueAs<Bow*>(Value()), nullptr);

    auto doomed = std::make_unique<Bow>();
    Value held(doomed.get());
    // Destroying the Bow after the Value was made does not change the Value's kind. Only the
    // referent is gone, so reading it gives an empty Ref and the text "null".
    doomed.reset();
    EXPECT_EQ(held.kind(), ValueKind::Object);
    EXPECT_FALSE(eng::valueAs<eng::Ref<Bow>>(held)) << "a destroyed referent reads as an empty Ref";
    EXPECT_EQ(held.toString(), "null");
}

TEST(Value, TypedReadsNameBothKindsWhenTheyFail) {
    testtypes::registerAll();
    // Returns the text of the ValueError that the read throws, or "(no error)" if it succeeds, so
    // each expectation is a plain string comparison.
    auto message = [](auto read) {
        try {
            read();
        } catch (const eng::ValueError& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(message([] { Value("abc").asInt(); }), "expected int, got string \"abc\"");
    EXPECT_EQ(message([] { Value(2.5).asFloat(); }), "expected float, got double 2.5");
    EXPECT_EQ(message([] { Value().asList(); }), "expected list, got none");
    EXPECT_EQ(message([] { eng::valueAs<std::vector<int>>(Value(1)); }), "expected list of int, got int 1");
    EXPECT_EQ(message([] { eng::valueAs<eng::Ref<Target>>(Value(true)); }),
              "expected Ref<Target>, got bool true");
    // A typed read accepts the same widening as the table above: the int 7 reads as 7.0.
    EXPECT_EQ(Value(7).asDouble(), 7.0);
    EXPECT_EQ(Value("x").asString(), "x");
}

TEST(Value, ReadableText) {
    testtypes::registerAll();
    Target target;
    // A top-level string is printed in quotes, and quotes inside it are not escaped. Floats and
    // doubles print with the digits their own type needs, so 0.1f gives "0.1" and not the longer
    // double expansion. An empty Ref prints "null", while an empty Value prints "none".
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value(), "none"},
        {Value(false), "false"},
        {Value(-42), "-42"},
        {Value(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {Value(0.1f), "0.1"},
        {Value(1.0 / 3.0), "0.3333333333333333"},
        {Value("say \"hi\""), "\"say \"hi\"\""},
        {Value(glm::vec2(1.5f, -2)), "(1.5, -2)"},
        {Value(glm::vec4(1, 0, 0, 1)), "(1, 0, 0, 1)"},
        {Value(glm::quat(1, 0, 0, 0)), "quat(1, 0, 0, 0)"},
        {Value(Value::List{Value(1), Value(Value::List{Value("a")})}), "[1, [\"a\"]]"},
        {Value(eng::Ref<Target>()), "null"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(v.toString(), text);
    // Kept out of the table because the expected text depends on the instance id, which is known
    // only at run time.
    EXPECT_EQ(Value(&target).toString(), "Target#" + std::to_string(target.instanceId()));
}

TEST(Value, EqualityIsByKindAndContent) {
    EXPECT_EQ(Value(1), Value(1));
    // Equality does not widen, unlike conversion: 1 as int, float and int64 are three different
    // Values.
    EXPECT_NE(Value(1), Value(1.0f));
    EXPECT_NE(Value(1), Value(std::int64_t(1)));
    EXPECT_EQ(Value(Value::List{Value("a")}), Value(Value::List{Value("a")}));
    EXPECT_EQ(Value(nullptr), Value());
    // An enum becomes an int Value, so Duel equals Value(1).
    EXPECT_EQ(eng::toValue(testtypes::Mode::Duel), Value(1));
    EXPECT_EQ(eng::toValue(std::vector<int>{1, 2}), Value(Value::List{Value(1), Value(2)}));
}

}  // namespace
