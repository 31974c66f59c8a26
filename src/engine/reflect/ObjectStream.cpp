/*
 * Keeps the table of storable kinds by name and uses it to move objects between StreamObject, CBOR
 * bytes and readable JSON. Writing hands the object to its Kind; reading checks the document's
 * outer shape, finds the Kind by the stored name, decodes the body to a Value and lets the Kind
 * build the object from it. A kind must therefore be registered before a document naming it is
 * read.
 */
#include "engine/reflect/ObjectStream.h"

#include <stdexcept>

#include "engine/reflect/StreamShapes.h"

namespace eng {

using nlohmann::json;

namespace stream {

namespace {

std::map<std::string, Kind, std::less<>>& kinds() {
    static std::map<std::string, Kind, std::less<>> all;
    return all;
}

const Kind& kindNamed(const std::string& name) {
    const Kind* kind = findKind(name);
    if (!kind) throw StreamError("no stored type is named " + name);
    return *kind;
}

StreamObject make(const Kind& kind, const Value& v) {
    return StreamObject(kind.fromValue(v), kind);
}

// Reads the body of a stream or readable document as the named kind.
StreamObject readBody(const std::string& name, const json& body, const json* types, bool named) {
    const Kind& kind = kindNamed(name);
    return at([&] { return name; }, [&] { return make(kind, decode(body, kind.valueType, types, named)); });
}

}  // namespace

const Kind& addKind(Kind kind) {
    auto [it, added] = kinds().try_emplace(kind.name, std::move(kind));
    if (!added) throw std::logic_error("object stream: two stored types are named " + it->first);
    // A std::map never moves its nodes, so this reference, which StreamObjects keep as a pointer,
    // stays valid as more kinds are added.
    return it->second;
}

const Kind* findKind(std::string_view name) {
    auto it = kinds().find(name);
    return it == kinds().end() ? nullptr : &it->second;
}

Bytes write(const Kind& kind, const void* object) {
    return at([&] { return kind.name; }, [&] { return encodeStream(kind, object); });
}

void writeInParts(const Kind& kind, const void* object, const StreamPart& part, std::size_t every) {
    at([&] { return kind.name; }, [&] { encodeStreamInParts(kind, object, part, every); });
}

json readable(const Kind& kind, const void* object) {
    // nlohmann-json turns a list of pairs that each start with a string into an object, so an int
    // 5 gives {"type": "int", "value": 5}.
    return {{"type", kind.name}, {"value", encodeReadable(kind.toValue(object), kind.valueType)}};
}

}  // namespace stream

// ---- StreamObject as a Value

ValueType ValueTraits<StreamObject>::type() {
    ValueType t{ValueKind::List};
    t.elementAny = true;
    // The class marks this list as a StreamObject, since its shape alone looks like any other list
    // of mixed values.
    t.objectClass = typeid(StreamObject);
    return t;
}

Value ValueTraits<StreamObject>::to(const StreamObject& v) {
    if (v.empty()) return Value();
    return Value::List{Value(v.kind()->name), v.kind()->toValue(v.get())};
}

bool ValueTraits<StreamObject>::from(const Value& v, StreamObject& out) {
    if (v.isNone()) {
        out = StreamObject();
        return true;
    }
    // A wrong shape returns false, but a well-formed pair naming an unknown kind throws
    // StreamError from kindNamed. In both cases out keeps its old value.
    if (v.kind() != ValueKind::List || v.asList().size() != 2 || v.asList()[0].kind() != ValueKind::String)
        return false;
    out = stream::make(stream::kindNamed(v.asList()[0].asString()), v.asList()[1]);
    return true;
}

// ---- Whole streams

Bytes writeStream(const StreamObject& object) {
    // Checked first because an empty StreamObject can have a null kind, which the next line would
    // dereference.
    if (object.empty()) throw StreamError("there is no object to write");
    return stream::write(*object.kind(), object.get());
}

void writeStreamInParts(const StreamObject& object, const StreamPart& part, std::size_t every) {
    if (object.empty()) throw StreamError("there is no object to write");
    stream::writeInParts(*object.kind(), object.get(), part, every);
}

StreamObject readStream(ByteView bytes) {
    json document = stream::parseCbor(bytes);
    if (!document.is_object() || !document.contains("stream")) throw StreamError("not an object stream");
    const json& format = document["stream"];
    // The format is checked before the other keys, so a stream of another format is reported as
    // such and not as lacking parts. The unsigned test keeps get from converting a negative or
    // fractional number.
    if (!format.is_number_unsigned() || format.get<std::uint64_t>() != stream::kFormat)
        throw StreamError("object stream of format " + stream::describeJson(format) +
                          "; this version reads format " + std::to_string(stream::kFormat));
    if (!document.contains("types") || !document["types"].is_array() || !document.contains("type") ||
        !document["type"].is_string() || !document.contains("body"))
        throw StreamError("the object stream lacks its types, type or body");
    return stream::readBody(document["type"].get<std::string>(), document["body"], &document["types"], false);
}

json toReadableJson(const StreamObject& object) {
    if (object.empty()) throw StreamError("there is no object to write");
    return stream::readable(*object.kind(), object.get());
}

StreamObject fromReadableJson(const json& doc) {
    // With exactly two keys, both required, an extra one is refused: type, value and a third make
    // size 3. The contains tests must come before the lookups, since operator[] on a const json
    // needs the key to exist.
    if (!doc.is_object() || doc.size() != 2 || !doc.contains("type") || !doc["type"].is_string() ||
        !doc.contains("value"))
        throw StreamError("expected {\"type\": name, \"value\": ...}");
    // Readable documents carry no type table, hence the null, and records are read by field name;
    // readStream passes its table and false instead.
    return stream::readBody(doc["type"].get<std::string>(), doc["value"], nullptr, true);
}

}  // namespace eng
