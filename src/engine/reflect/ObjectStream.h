#pragma once
// The object stream: registered records, lists of them and string-keyed tables turned into
// self-describing CBOR (through nlohmann-json) and back. The stream names the type of what it
// holds and, once per type, the names of its stored fields; a record is then written as its
// type's index and its field values in that order. Fields marked notStored are left out. A
// read checks the type the caller expects, skips fields the current description no longer
// has and leaves fields the bytes lack at their defaults, so files of older versions read.
//
// What can be stored: everything a Value carries except references to scene objects, plus
//   - plain records that describe themselves (describe(TypeBuilder<T>&) beside them, default
//     constructible): they may be fields of other records and elements of lists;
//   - std::map<std::string, T> of any storable T (Hashtable is the one of plain Values);
//   - StreamObject, which holds one object of any storable type, shared, and knows its type.
// Records and maps travel through the registry as Values too (a record as the list of its
// stored field values, a map as a list of [key, value] pairs), so field reads and writes by
// name keep working for them; the stream knows them by their ValueType.
//
// Bad bytes never crash: every failure is a StreamError naming what was wrong and where.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

// A string-keyed table of values, the stored form of a .NET-style Hashtable.
using Hashtable = std::map<std::string, Value>;

class StreamObject;

namespace stream {

// A plain record that describes itself to the type registry (found next to it by
// argument-dependent lookup).
template <typename T, typename = void>
struct IsRecord : std::false_type {};
template <typename T>
struct IsRecord<T, std::void_t<decltype(describe(std::declval<TypeBuilder<T>&>()))>>
    : std::bool_constant<!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>> {};

// The stored fields of a registered record, in the registry's order.
const std::vector<const FieldInfo*>& storedFields(const TypeInfo& type);

// How the stream recognises records and maps among list-shaped Values: by the C++ type their
// ValueType carries. Noted when a ValueType is made (that is, when a class describing such a
// field is registered).
void noteRecord(std::type_index type, std::function<const TypeInfo&()> resolve,
                std::function<Value()> defaults);
void noteMap(std::type_index type, ValueType valueType);

// The registered type of a record, looked up once.
template <typename T>
const TypeInfo& recordType() {
    static const TypeInfo& type = registerType<T>();
    return type;
}

// A record's Value form and back. Throw StreamError naming the field that failed.
template <typename T>
Value recordToValue(const T& record) {
    static const TypeInfo& type = recordType<T>();
    static const auto& fields = storedFields(type);
    Value::List values;
    values.reserve(fields.size());
    // Read straight into the list (no result wrapper per field: a save reads thousands).
    const FieldInfo* reading = nullptr;
    try {
        for (const FieldInfo* f : fields) {
            reading = f;
            values.push_back(f->read(type, &record));
        }
    } catch (const StreamError&) {
        throw;
    } catch (const std::exception& e) {
        throw StreamError(reading->describe() + " failed: " + e.what());
    }
    return Value(std::move(values));
}
template <typename T>
void recordFromValue(const Value& v, T& out) {
    static const TypeInfo& type = recordType<T>();
    static const auto& fields = storedFields(type);
    if (v.kind() != ValueKind::List || v.asList().size() != fields.size())
        throw StreamError(type.name() + ": expected the list of its " + std::to_string(fields.size()) +
                          " stored fields, got " + v.describe());
    const auto& values = v.asList();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        CallResult set = fields[i]->setOn(type, &out, values[i]);
        if (!set) throw StreamError(set.error());
    }
}

}  // namespace stream

// Records travel as the list of their stored field values.
template <typename T>
struct ValueTraits<T, std::enable_if_t<stream::IsRecord<T>::value>> {
    static ValueType type() {
        stream::noteRecord(
            typeid(T), []() -> const TypeInfo& { return stream::recordType<T>(); },
            [] { return stream::recordToValue(T{}); });
        ValueType t{ValueKind::List};
        t.elementAny = true;
        t.objectClass = typeid(T);
        return t;
    }
    static Value to(const T& v) { return stream::recordToValue(v); }
    static bool from(const Value& v, T& out) {
        T fresh{};
        stream::recordFromValue(v, fresh);
        out = std::move(fresh);
        return true;
    }
    template <typename Out>
    static void encode(Out& out, const T& v) {
        static const stream::RecordPlan& plan = stream::planOf(stream::recordType<T>());
        out.record(plan, &v);
    }
};

// String maps travel as a list of [key, value] pairs in key order.
template <typename T>
struct ValueTraits<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;
    static ValueType type() {
        stream::noteMap(typeid(Map), ValueTraits<T>::type());
        ValueType t{ValueKind::List};
        t.elementAny = true;
        t.objectClass = typeid(Map);
        return t;
    }
    static Value to(const Map& m) {
        Value::List pairs;
        pairs.reserve(m.size());
        for (const auto& [key, value] : m)
            pairs.push_back(Value(Value::List{Value(key), ValueTraits<T>::to(value)}));
        return Value(std::move(pairs));
    }
    static bool from(const Value& v, Map& out) {
        if (v.kind() != ValueKind::List) return false;
        Map result;
        for (const Value& pair : v.asList()) {
            if (pair.kind() != ValueKind::List || pair.asList().size() != 2 ||
                pair.asList()[0].kind() != ValueKind::String)
                return false;
            T value{};
            if (!ValueTraits<T>::from(pair.asList()[1], value)) return false;
            result[pair.asList()[0].asString()] = std::move(value);
        }
        out = std::move(result);
        return true;
    }
    // As a table; the readers see the same as of the pairs.
    template <typename Out>
    static void encode(Out& out, const Map& m) {
        out.beginObject(m.size());
        // Not a structured binding: clang 14 cannot capture those in the lambdas.
        for (const auto& entry : m) {
            const std::string& key = entry.first;
            const auto& value = entry.second;
            out.key(key);
            stream::at([&] { return "[\"" + key + "\"]"; }, [&] { stream::encodeValue(out, value); });
        }
        out.end();
    }
};

namespace stream {

// One type a StreamObject can hold: its name in the stream ("UserData", "list of Entry",
// "map of value") and its conversions.
struct Kind {
    std::string name;
    std::type_index type = typeid(void);
    ValueType valueType;
    std::function<Value(const void*)> toValue;
    std::function<std::shared_ptr<void>(const Value&)> fromValue;
    std::function<void(Encoder&, const void*)> encode;
};

// Adds a kind; a second kind of the same name is a programming error (std::logic_error).
const Kind& addKind(Kind kind);
const Kind* findKind(std::string_view name);
// The stream's name of a type ("int", "list of string", "UserData", "map of value").
std::string typeName(const ValueType& type);

template <typename T>
const Kind& kindOf() {
    // Bound to the registered kind itself, so every StreamObject of T points at the same one.
    static const Kind& kind = []() -> const Kind& {
        static_assert(!std::is_same_v<T, StreamObject>, "a StreamObject cannot hold another one directly");
        Kind k;
        k.type = typeid(T);
        k.valueType = ValueTraits<T>::type();
        k.name = typeName(k.valueType);
        k.toValue = [](const void* p) { return ValueTraits<T>::to(*static_cast<const T*>(p)); };
        k.encode = [](Encoder& out, const void* p) { encodeValue(out, *static_cast<const T*>(p)); };
        k.fromValue = [](const Value& v) -> std::shared_ptr<void> {
            auto object = std::make_shared<T>();
            if (!ValueTraits<T>::from(v, *object))
                throw StreamError("expected " + typeName(ValueTraits<T>::type()) + ", got " + v.describe());
            return object;
        };
        return addKind(std::move(k));
    }();
    return kind;
}

// The bytes and the readable form of an object of the given kind.
Bytes write(const Kind& kind, const void* object);
void writeInParts(const Kind& kind, const void* object, const std::function<void(ByteView)>& part,
                  std::size_t every);
nlohmann::json readable(const Kind& kind, const void* object);

}  // namespace stream

// Makes T readable by name from the stream before any object of it has been wrapped.
template <typename T>
void registerStreamKind() {
    stream::kindOf<T>();
}

// One stored object of any storable type, shared: copies of a StreamObject see the same object.
class StreamObject {
public:
    StreamObject() = default;
    template <typename T>
    StreamObject(std::shared_ptr<T> object)  // NOLINT: wraps like the pointer it takes
        : object_(std::move(object)), kind_(object_ ? &stream::kindOf<T>() : nullptr) {}
    // An object the stream has made; `kind` must describe it.
    StreamObject(std::shared_ptr<void> object, const stream::Kind& kind)
        : object_(std::move(object)), kind_(&kind) {}

    // The object when it is exactly a T, else null.
    template <typename T>
    std::shared_ptr<T> as() const {
        if (!kind_ || kind_->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }
    template <typename T>
    bool is() const {
        return kind_ && kind_->type == std::type_index(typeid(T));
    }
    bool empty() const { return !object_; }
    explicit operator bool() const { return !empty(); }
    // The stream's name of the held type; empty when nothing is held.
    std::string typeName() const { return kind_ ? kind_->name : std::string(); }
    bool sameTypeAs(const StreamObject& other) const {
        return kind_ && other.kind_ && kind_->type == other.kind_->type;
    }
    // The same object (not merely an equal one).
    bool sameObjectAs(const StreamObject& other) const { return object_ == other.object_; }
    const stream::Kind* kind() const { return kind_; }
    const void* get() const { return object_.get(); }

private:
    std::shared_ptr<void> object_;
    const stream::Kind* kind_ = nullptr;
};

// A StreamObject travels as [type name, value]; an empty one as none.
template <>
struct ValueTraits<StreamObject> {
    static ValueType type();
    static Value to(const StreamObject& v);
    static bool from(const Value& v, StreamObject& out);
    template <typename Out>
    static void encode(Out& out, const StreamObject& v) {
        out.object(v);
    }
};

// The bytes of an object; throws StreamError when something in it cannot be stored (a
// reference to a scene object, a field that fails to read).
Bytes writeStream(const StreamObject& object);
template <typename T>
Bytes writeStream(const T& object) {
    return stream::write(stream::kindOf<T>(), &object);
}
// The same bytes handed to `part` in order while they are made, about `every` at a time (the
// last part may be shorter), so another thread can work on the start while the rest is written.
// A part is only valid during the call. Throws as writeStream does, possibly after some parts.
using StreamPart = std::function<void(ByteView)>;
void writeStreamInParts(const StreamObject& object, const StreamPart& part, std::size_t every);
template <typename T>
void writeStreamInParts(const T& object, const StreamPart& part, std::size_t every) {
    stream::writeInParts(stream::kindOf<T>(), &object, part, every);
}
// Reads what the bytes hold, of any registered kind; throws StreamError.
StreamObject readStream(ByteView bytes);
// Reads and checks that the bytes hold a T; throws StreamError naming both types otherwise.
template <typename T>
std::shared_ptr<T> readStream(ByteView bytes) {
    const stream::Kind& wanted = stream::kindOf<T>();
    StreamObject object = readStream(bytes);
    auto typed = object.as<T>();
    if (!typed) throw StreamError("expected " + wanted.name + ", the stream holds " + object.typeName());
    return typed;
}
// An independent copy of a whole object, made by writing it and reading it back.
template <typename T>
T copyThroughStream(const T& object) {
    return std::move(*readStream<T>(writeStream(object)));
}

// The readable form, for authored data and inspection: {"type": name, "value": ...} with
// records as JSON objects of their fields. Reading it refuses unknown fields (a typing
// mistake in an authored file must not pass silently); missing fields keep their defaults.
nlohmann::json toReadableJson(const StreamObject& object);
StreamObject fromReadableJson(const nlohmann::json& json);

}  // namespace eng
