/*
 * Checks that reflected records, lists and tables survive being written to a CBOR stream and read
 * back, and that damaged or foreign bytes end in a StreamError. A stream holds a table of types
 * with their field names and a body whose values are matched to those names by position; several
 * tests decode it to JSON, change one part and encode it again. Kinds have to be registered before
 * they can be read, since a stream knows them only by name. The remaining tests compare the two
 * writers, writing in parts, copying, and the readable JSON form.
 */
#include "engine/reflect/ObjectStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/StreamShapes.h"

namespace streamtest {

struct Arrowhead {
    std::string kind = "broad";
    eng::Protected<int> weight = 10;
};
void describe(eng::TypeBuilder<Arrowhead>& t) {
    // This name is what goes into the stream, so files already written can only be read while it
    // stays the same.
    t.name("StreamArrowhead");
    t.field("kind", &Arrowhead::kind);
    t.field("weight", &Arrowhead::weight);
}

// Holds one field for each shape a record can store. A new stored field also belongs in describe,
// fullQuiver and expectSameStored, or the round trip will not cover it.
struct Quiver {
    std::string owner;
    int count = 0;
    float drawWeight = 1.5f;
    double since = 0;
    std::int64_t serial = 0;
    bool waxed = false;
    glm::vec3 tip{0, 0, 0};
    std::vector<eng::Protected<bool>> slots;
    std::vector<Arrowhead> heads;
    Arrowhead spare;
    std::map<std::string, eng::Protected<int>> marks;
    eng::Hashtable extras;
    eng::StreamObject attachment;
    int scratch = 7;  // run-time only
};
void describe(eng::TypeBuilder<Quiver>& t) {
    t.name("StreamQuiver");
    t.field("owner", &Quiver::owner);
    t.field("count", &Quiver::count);
    t.field("drawWeight", &Quiver::drawWeight);
    t.field("since", &Quiver::since);
    t.field("serial", &Quiver::serial);
    t.field("waxed", &Quiver::waxed);
    t.field("tip", &Quiver::tip);
    t.field("slots", &Quiver::slots);
    t.field("heads", &Quiver::heads);
    t.field("spare", &Quiver::spare);
    t.field("marks", &Quiver::marks);
    t.field("extras", &Quiver::extras);
    t.field("attachment", &Quiver::attachment);
    // Described, so it can be reached by name, but left out of the stream: reading gives back the
    // default 7.
    t.field("scratch", &Quiver::scratch).notStored();
}

// A record holding a reference to a scene object must say that it is not stored.
struct Pointer {
    eng::Ref<eng::Object> target;
};
void describe(eng::TypeBuilder<Pointer>& t) {
    t.name("StreamPointer");
    // Not marked notStored on purpose, because the test needs the writer to refuse this type.
    t.field("target", &Pointer::target);
}

// The shapes the typed writer must put exactly as the Value writer does: lists of lists (their
// inner lists stored as values of any kind), enums, properties, quaternions, tables of lists,
// lists of held objects, of values and of protected numbers.
enum class Fletching { none, feather = 3 };
struct Bundle {
    // The empty inner list matters, as it has no element from which a writer could tell its type.
    std::vector<std::vector<float>> grid{{0.5f, 1}, {}, {2.25f}};
    std::map<std::string, std::vector<Arrowhead>> sets{{"b", {Arrowhead{"x", 2}}}, {"a", {}}};
    Fletching fletching = Fletching::feather;
    glm::quat turn{0.5f, 0.25f, -1, 2};
    glm::vec2 offset{1e-3f, 3e38f};
    // Three numeric kinds side by side, each of which has to keep its own kind in the bytes.
    std::vector<eng::Value> loose{eng::Value(1.5f), eng::Value(std::int64_t{-7}), eng::Value(0.1)};
    std::vector<eng::StreamObject> held{eng::StreamObject(),
                                        eng::StreamObject(std::make_shared<Arrowhead>())};
    // The numbers need different CBOR sizes: 1 fits in the head byte, -300 takes two more bytes,
    // and 70000, being above 65535, takes four.
    std::vector<eng::Protected<int>> secret{1, -300, 70000};
    double big = 1e300;
    // When set, the getter of doubled throws in the middle of a write.
    bool failing = false;
};
void describe(eng::TypeBuilder<Bundle>& t) {
    t.name("StreamBundle");
    t.field("grid", &Bundle::grid);
    t.field("sets", &Bundle::sets);
    t.field("fletching", &Bundle::fletching);
    t.field("turn", &Bundle::turn);
    t.field("offset", &Bundle::offset);
    t.field("loose", &Bundle::loose);
    t.field("held", &Bundle::held);
    t.field("secret", &Bundle::secret);
    t.field("big", &Bundle::big);
    // A computed property with no member behind it: writing calls the getter, and the setter drops
    // whatever it is given.
    t.property(
        "doubled",
        [](const Bundle& b) {
            if (b.failing) throw std::runtime_error("the bundle is broken");
            return std::vector<double>{b.big, -b.big};
        },
        [](Bundle&, const std::vector<double>&) {});
}

}  // namespace streamtest

namespace {

using eng::Bytes;
using eng::StreamError;
using eng::StreamObject;
using eng::Value;
using nlohmann::json;
using streamtest::Arrowhead;
using streamtest::Quiver;
using ::testing::HasSubstr;
using Tables = std::map<std::string, eng::Hashtable>;

// Each field differs from its default, so one lost on the way cannot pass as read. That includes
// scratch, whose 99 must not come back.
Quiver fullQuiver() {
    Quiver q;
    q.owner = "Ana";
    q.count = -12;
    q.drawWeight = 2.25f;
    q.since = 45000.75;
    // 2 to the power 40 does not fit in 32 bits, so a writer or reader that narrowed it would be
    // caught.
    q.serial = 1LL << 40;
    q.waxed = true;
    q.tip = {1.5f, -2, 3};
    q.slots = {true, false, true};
    q.heads = {Arrowhead{"bodkin", 12}, Arrowhead{"blunt", 30}};
    q.spare = Arrowhead{"field", 8};
    q.marks = {{"rate", 1}, {"seen", -1}};
    // The kinds are mixed deliberately: big is an int64 of 5, which would fit an int, so the
    // stream has to record the kind along with the number.
    q.extras = {{"int", Value(3)},
                {"big", Value(std::int64_t{5})},
                {"float", Value(0.5f)},
                {"double", Value(0.1)},
                {"text", Value("x")},
                {"none", Value()},
                {"where", Value(glm::vec3(1, 2, 3))},
                {"list", Value(Value::List{Value(1), Value("two"), Value(Value::List{Value(true)})})}};
    q.attachment = StreamObject(std::make_shared<Arrowhead>(Arrowhead{"barbed", 15}));
    q.scratch = 99;
    return q;
}

// Compares what the stream keeps; scratch is left out because it is not stored.
void expectSameStored(const Quiver& a, const Quiver& b) {
    EXPECT_EQ(a.owner, b.owner);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.drawWeight, b.drawWeight);
    EXPECT_EQ(a.since, b.since);
    EXPECT_EQ(a.serial, b.serial);
    EXPECT_EQ(a.waxed, b.waxed);
    EXPECT_EQ(a.tip, b.tip);
    EXPECT_EQ(a.slots, b.slots);
    // The sizes have to agree before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(a.heads.size(), b.heads.size());
    for (std::size_t i = 0; i < a.heads.size(); ++i) {
        EXPECT_EQ(a.heads[i].kind, b.heads[i].kind);
        EXPECT_EQ(a.heads[i].weight, b.heads[i].weight);
    }
    EXPECT_EQ(a.spare.kind, b.spare.kind);
    EXPECT_EQ(a.marks, b.marks);
    // Value equality includes the kind: an int64 must not come back as an int, a float as a double.
    EXPECT_EQ(a.extras, b.extras);
    // Emptiness is compared first, since only a filled attachment has an Arrowhead to look into.
    ASSERT_EQ(a.attachment.empty(), b.attachment.empty());
    if (!a.attachment.empty()) {
        EXPECT_EQ(a.attachment.as<Arrowhead>()->kind, b.attachment.as<Arrowhead>()->kind);
    }
}

// Gives the stream as a JSON tree, so that a test can look at or damage a single part; bytesOf
// turns the tree back into bytes.
json document(const Bytes& bytes) {
    return json::from_cbor(bytes);
}
Bytes bytesOf(const json& doc) {
    return json::to_cbor(doc);
}

class ObjectStream : public ::testing::Test {
protected:
    // Registration repeats before each test, so it must tolerate kinds it already knows. Bundle
    // and Pointer are registered only in the tests that use them.
    void SetUp() override {
        eng::registerStreamKind<Quiver>();
        eng::registerStreamKind<Arrowhead>();
        eng::registerStreamKind<std::vector<Arrowhead>>();
        eng::registerStreamKind<eng::Hashtable>();
        eng::registerStreamKind<Tables>();
    }
};

TEST_F(ObjectStream, RoundTripsEveryStoredKindAndLeavesOutFieldsNotStored) {
    Quiver original = fullQuiver();
    auto back = eng::readStream<Quiver>(eng::writeStream(original));
    expectSameStored(original, *back);
    EXPECT_EQ(back->scratch, 7) << "a field marked notStored keeps its default";

    // Each type and its fields are named once, in the stream's type table.
    json doc = document(eng::writeStream(original));
    EXPECT_EQ(doc["type"], "StreamQuiver");
    std::vector<std::string> typeNames;
    // An entry of the table is a pair: the type name, then the list of its field names.
    for (const json& entry : doc["types"])
        typeNames.push_back(entry[0].get<std::string>());
    // Arrowhead occurs in heads, spare and attachment but still gets a single entry.
    EXPECT_THAT(typeNames, ::testing::UnorderedElementsAre("StreamQuiver", "StreamArrowhead"));
    EXPECT_THAT(doc["types"][0][1].dump(), ::testing::Not(HasSubstr("scratch")));
}

TEST_F(ObjectStream, BodiesOfEveryKindReadBackUnderTheirTypeNames) {
    auto list = std::make_shared<std::vector<Arrowhead>>(std::vector<Arrowhead>{{"a", 1}, {"b", 2}});
    auto table = std::make_shared<eng::Hashtable>(eng::Hashtable{{"k", Value(1)}, {"f", Value(2.5f)}});
    auto tables = std::make_shared<Tables>();
    (*tables)["outer"] = {{"inner", Value("v")}};

    // Reading without a type argument returns whatever the stream names, so the caller has to ask
    // for the type afterwards.
    StreamObject readList = eng::readStream(eng::writeStream(StreamObject(list)));
    ASSERT_TRUE(readList.is<std::vector<Arrowhead>>());
    EXPECT_EQ(readList.typeName(), "list of StreamArrowhead");
    EXPECT_EQ(readList.as<std::vector<Arrowhead>>()->at(1).kind, "b");

    StreamObject readTable = eng::readStream(eng::writeStream(StreamObject(table)));
    EXPECT_EQ(readTable.typeName(), "map of value");
    EXPECT_EQ(*readTable.as<eng::Hashtable>(), *table);

    StreamObject readTables = eng::readStream(eng::writeStream(StreamObject(tables)));
    EXPECT_EQ(readTables.typeName(), "map of map of value");
    EXPECT_EQ(*readTables.as<Tables>(), *tables);
    EXPECT_FALSE(readTables.sameTypeAs(readTable));
    EXPECT_TRUE(readTable.sameTypeAs(StreamObject(table)))
        << "a read body and one made in code are of one type";
}

TEST_F(ObjectStream, ReadChecksTheExpectedType) {
    Bytes head = eng::writeStream(Arrowhead{});
    // Caught by hand, because EXPECT_THROW would not show the message, which has to name both the
    // expected and the found type.
    try {
        eng::readStream<Quiver>(head);
        FAIL() << "read an arrowhead as a quiver";
    } catch (const StreamError& e) {
        EXPECT_THAT(e.what(), HasSubstr("expected StreamQuiver"));
        EXPECT_THAT(e.what(), HasSubstr("StreamArrowhead"));
    }
}

TEST_F(ObjectStream, OlderFilesReadWithUnknownFieldsSkippedAndMissingOnesAtTheirDefaults) {
    Quiver original = fullQuiver();
    json doc = document(eng::writeStream(original));
    // Make the file an older version's: it had no "owner" field yet and still had "colour".
    json& types = doc["types"];
    // Either type may come first in the table, so the index is looked up.
    std::size_t quiver = types[0][0] == "StreamQuiver" ? 0 : 1;
    json& names = types[quiver][1];
    json& values = doc["body"];
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "owner") {
            // One rename makes both cases at once: colour is a field the reader does not know, and
            // owner is now missing.
            names[i] = "colour";
            // Slot 0 of a record's body refers to its type, so the value of name i sits at i + 1;
            // the first field has its value in slot 1.
            values[i + 1] = "green";
        }
    }
    auto back = eng::readStream<Quiver>(bytesOf(doc));
    EXPECT_EQ(back->owner, "") << "missing field keeps its default";
    EXPECT_EQ(back->count, original.count);
    EXPECT_EQ(back->heads[1].kind, "blunt");
}

struct BadStream {
    const char* label;
    Bytes bytes;
    const char* errorPart;
};

TEST_F(ObjectStream, BadBytesAreStreamErrorsNamingTheFault) {
    json good = document(eng::writeStream(fullQuiver()));
    // Each case edits its own copy of a good stream, so the fault it adds is the only one there.
    auto edited = [&](auto edit) {
        json doc = good;
        edit(doc);
        return bytesOf(doc);
    };
    std::size_t quiver = good["types"][0][0] == "StreamQuiver" ? 0 : 1;
    // Gives the slot of a field in the body, one past its index among the names, so the second
    // name gives 2. An unknown name gives 0, the slot that refers to the type.
    auto fieldPos = [&](const std::string& name) {
        const json& names = good["types"][quiver][1];
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return i + 1;
        return std::size_t{0};
    };
    // Some faults need exact numbers. 1 << 33 is 8589934592, above the int limit of 2147483647,
    // and 42 points far past a table of two types. The byte 0x81 opens a CBOR array of one
    // element, so 100000 of them nest that deep, and the reader has to stop by its own limit
    // before recursion uses up the stack. The name with byte 0xff is not valid UTF-8, which the
    // JSON library refuses to print by default, so building the error message must not fail in its
    // turn.
    const std::vector<BadStream> cases = {
        {"no bytes", {}, "not an object stream"},
        {"not CBOR", eng::toBytes("\xff\xfe garbage"), "not an object stream"},
        {"trailing bytes",
         [&] {
             Bytes b = bytesOf(good);
             b.push_back(0);
             return b;
         }(),
         "not an object stream"},
        {"CBOR but no stream", bytesOf(json::array({1, 2})), "not an object stream"},
        {"newer format", edited([](json& d) { d["stream"] = 2; }), "format number 2"},
        {"unknown type", edited([](json& d) { d["type"] = "Sword"; }), "Sword"},
        {"text where an int is stored", edited([&](json& d) { d["body"][fieldPos("count")] = "many"; }),
         "StreamQuiver.count: expected int, found string"},
        {"int beyond int", edited([&](json& d) { d["body"][fieldPos("count")] = 1LL << 33; }),
         "out of its range"},
        {"record with a value too many", edited([&](json& d) { d["body"].push_back(1); }), "values for"},
        {"record naming no type", edited([&](json& d) { d["body"][0] = 42; }), "names no type"},
        {"field name that is no text, in a type of bad UTF-8", edited([&](json& d) {
             d["types"][quiver][0] = "Quiver\xff";
             d["types"][quiver][1][0] = 7;
         }),
         "is not text"},
        {"list element of the wrong type", edited([&](json& d) { d["body"][fieldPos("slots")][1] = 3; }),
         "[1]: expected bool"},
        {"unknown tagged value", edited([&](json& d) {
             d["body"][fieldPos("extras")]["int"] = {{"colour", 1}};
         }),
         "none of int64"},
        {"byte string", bytesOf(json::binary({1, 2, 3})), "byte strings"},
        {"nested far too deep", Bytes(100000, 0x81), "nested deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            // Only StreamError is caught below; an exception of another type escaping from the
            // reader fails the test.
            eng::readStream(c.bytes);
            ADD_FAILURE() << "read without an error";
        } catch (const StreamError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.errorPart));
        }
    }
}

// Files written from Values must stay byte for byte what the typed writer makes now.
TEST_F(ObjectStream, TypedWriterMakesTheBytesOfTheValueWriter) {
    eng::registerStreamKind<streamtest::Bundle>();
    auto same = [](const auto& object) {
        // The deduced type is const, and decay_t strips that to reach the registered kind.
        const auto& kind = eng::stream::kindOf<std::decay_t<decltype(object)>>();
        // The left side writes straight from the object, the right side first turns it into a
        // Value and encodes that. Equal results show that the short way changes nothing in the
        // format.
        EXPECT_EQ(eng::writeStream(object), eng::stream::encodeStream(kind.toValue(&object), kind))
            << kind.name;
    };
    same(fullQuiver());
    // All defaults: empty lists, maps and attachment have to match as well.
    same(Quiver{});
    same(streamtest::Bundle{});
    same(std::vector<Arrowhead>{Arrowhead{}, Arrowhead{"long name of a head", -1}});
    same(fullQuiver().extras);
    same(Tables{{"t", fullQuiver().extras}, {"empty", {}}});

    streamtest::Bundle broken;
    broken.failing = true;
    try {
        // The runtime_error from the getter has to arrive as a StreamError that names the property
        // and keeps the original message.
        eng::writeStream(broken);
        FAIL() << "a failing getter must fail the write";
    } catch (const StreamError& e) {
        EXPECT_THAT(e.what(), HasSubstr("StreamBundle.doubled"));
        EXPECT_THAT(e.what(), HasSubstr("the bundle is broken"));
    }
}

// A save hands the stream on while it is written: the parts, joined, are the same bytes.
TEST_F(ObjectStream, WritingInPartsHandsOnTheSameBytesInOrder) {
    // With nine letters in each name the list takes more than 2700 bytes, above the limits 64 and
    // 1024 but far below 1 << 20, which is 1048576.
    std::vector<Arrowhead> many(300, Arrowhead{"broadhead", 3});
    Quiver quiver = fullQuiver();
    for (std::size_t every : {std::size_t{1}, std::size_t{64}, std::size_t{1024}, std::size_t{1} << 20}) {
        SCOPED_TRACE(every);
        auto check = [every](const auto& object) {
            eng::Bytes joined;
            std::vector<std::size_t> sizes;
            eng::writeStreamInParts(
                object,
                [&](eng::ByteView part) {
                    // A part is only a view, so its bytes are copied before the callback returns.
                    joined.insert(joined.end(), part.begin(), part.end());
                    sizes.push_back(part.size());
                },
                every);
            EXPECT_EQ(joined, eng::writeStream(object));
            ASSERT_FALSE(sizes.empty());
            // Written as i + 1 < size so that the last part, which may be short, is left out.
            for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
                EXPECT_GE(sizes[i], every) << "only the last part may be short";
        };
        check(many);
        check(quiver);
        // The same record wrapped in a StreamObject, to cover writing a body whose type is known
        // only at run time.
        check(eng::StreamObject(std::make_shared<Quiver>(quiver)));
    }

    eng::registerStreamKind<streamtest::Bundle>();
    streamtest::Bundle broken;
    broken.failing = true;
    // A failure still surfaces as an exception when writing in parts, so what the callback has
    // received counts as a stream only once the call returns.
    EXPECT_THROW(eng::writeStreamInParts(broken, [](eng::ByteView) {}, 1), StreamError);
}

TEST_F(ObjectStream, ReferencesToSceneObjectsAreRefused) {
    eng::registerStreamKind<streamtest::Pointer>();
    // The reference is empty here, so the refusal goes by the type of the field and not by what it
    // holds.
    EXPECT_THROW(eng::writeStream(streamtest::Pointer{}), StreamError);
}

TEST_F(ObjectStream, CopiesAreIndependentOfTheOriginal) {
    Quiver original = fullQuiver();
    Quiver copy = eng::copyThroughStream(original);
    expectSameStored(original, copy);
    copy.heads[0].kind = "changed";
    copy.extras["int"] = Value(4);
    // The attachment is held through a shared pointer, so this change would show up in the
    // original if the copy had only taken over the pointer.
    copy.attachment.as<Arrowhead>()->kind = "changed";
    EXPECT_EQ(original.heads[0].kind, "bodkin");
    EXPECT_EQ(original.extras["int"], Value(3));
    EXPECT_EQ(original.attachment.as<Arrowhead>()->kind, "barbed");
}

TEST_F(ObjectStream, ReadableJsonRoundTripsAndRefusesUnknownFields) {
    Quiver original = fullQuiver();
    json readable = eng::toReadableJson(StreamObject(std::make_shared<Quiver>(original)));
    // Fields stand under their names here, whereas the binary body lists them by position.
    EXPECT_EQ(readable["value"]["heads"][0]["kind"], "bodkin");
    EXPECT_EQ(readable["value"]["attachment"]["type"], "StreamArrowhead");
    StreamObject back = eng::fromReadableJson(readable);
    ASSERT_TRUE(back.is<Quiver>());
    expectSameStored(original, *back.as<Quiver>());

    json partial = {{"type", "StreamQuiver"}, {"value", {{"owner", "Bo"}}}};
    // As in the binary form, a field left out keeps its default.
    EXPECT_EQ(eng::fromReadableJson(partial).as<Quiver>()->drawWeight, 1.5f);

    // Unknown fields are an error here, although the binary reader skips them: in hand-written
    // text a misspelt name would otherwise be lost without notice.
    json typo = {{"type", "StreamQuiver"}, {"value", {{"ownr", "Bo"}}}};
    EXPECT_THROW(eng::fromReadableJson(typo), StreamError);
}

TEST_F(ObjectStream, RecordFieldsStayReachableByName) {
    const eng::TypeInfo& type = eng::registerType<Quiver>();
    Quiver q = fullQuiver();
    // A whole record comes out as a single Value, which can then be set on another object.
    eng::CallResult spare = type.findField("spare")->get(q);
    ASSERT_TRUE(spare.ok()) << spare.error();
    Quiver other;
    ASSERT_TRUE(type.findField("spare")->set(other, spare.value()).ok());
    // The text field is the kind that fullQuiver gave the spare arrowhead, not the name of a
    // reflected field.
    EXPECT_EQ(other.spare.kind, "field");
    // An int is no record, so set reports failure instead of converting it.
    EXPECT_FALSE(type.findField("spare")->set(other, Value(3)).ok());
}

}  // namespace
