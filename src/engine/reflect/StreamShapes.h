#pragma once
// Inside the object stream: how it tells records, maps and held objects apart among the
// list-shaped Values it is given, and what its writer and reader share. Not for other code.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/reflect/ObjectStream.h"

namespace eng::stream {

// The stream's format; a reader refuses a newer one rather than guess at it.
inline constexpr int kFormat = 1;

struct Shape {
    enum class Sort { Record, Map, Object };
    Sort sort = Sort::Record;
    // Records: filled on first use, since the class may not be registered when it is noted.
    std::function<const TypeInfo&()> resolve;
    std::function<Value()> defaults;
    const TypeInfo* info = nullptr;
    std::vector<ValueType> fieldTypes;
    std::vector<Shape*> fieldShapes;  // of the field types, null for plain ones
    std::optional<Value> defaultValue;
    // Maps: the type of their values.
    ValueType valueType;
};

// The shape of a ValueType, or null for a plain value or list.
Shape* shapeOf(const ValueType& t);
// The record's class and field types, looked up on first use.
Shape& resolved(Shape& s);
// A default record's Value, made once.
const Value& defaultsOf(Shape& s);
// The type of a Value of any kind.
ValueType anyType();
// The element type of a list type. Lists of lists lose their inner element type in a
// ValueType; their elements are then stored as self-describing values.
ValueType elementOf(const ValueType& list);

// "string \"abc\"", "array": what was found, for error texts.
std::string describeJson(const nlohmann::json& j);
[[noreturn]] void mismatch(const char* wanted, const nlohmann::json& found);

// The stream's bytes of an object of the kind (StreamWriter.cpp): the document {"stream",
// "types", "type", "body"} with records as [type index, values...], written from the object's
// fields directly.
Bytes encodeStream(const Kind& kind, const void* object);
// The same bytes handed to `part` in order as they are made, at least `every` at a time but for
// the last part.
void encodeStreamInParts(const Kind& kind, const void* object, std::function<void(ByteView)> part,
                         std::size_t every);
// The same bytes from the object's Value.
Bytes encodeStream(const Value& v, const Kind& kind);
// The readable form of a Value: records as objects of their fields.
nlohmann::json encodeReadable(const Value& v, const ValueType& t);
// The Value of a document part (StreamReader.cpp); `types` is the stream's type table (null
// for the named form).
Value decode(const nlohmann::json& j, const ValueType& t, const nlohmann::json* types, bool named);
// The document of CBOR bytes, refusing nesting deeper than any stored object needs.
nlohmann::json parseCbor(ByteView bytes);

}  // namespace eng::stream
