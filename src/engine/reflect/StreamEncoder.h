#pragma once
// The object stream's writer as the typed fields of records see it: each field of a known C++
// type puts its value here directly (ValueTraits<T>::encode), with no Value made for it; the
// others go through their Value. A save writes thousands of fields, so this is the save's path.
// The bytes are the same either way. Included by every class description (TypeBuilder.h), so it
// names the stream's inner types without defining them.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/reflect/StreamCbor.h"

namespace eng {

class StreamError : public DataError {
public:
    using DataError::DataError;
};

class TypeInfo;
class Value;
struct ValueType;
class StreamObject;

namespace stream {

// Runs body; a StreamError escaping it gets `where()` put in front, so an error names the
// path to the fault ("UserData.recordData: GameRecordData.singleSeasonInfo: [3]: ...").
template <typename Where, typename Body>
auto at(const Where& where, const Body& body) {
    try {
        return body();
    } catch (const StreamError& e) {
        throw StreamError(where() + ": " + e.what());
    }
}

// What the encoder knows of one record type: its stored fields, resolved once (StreamWriter.cpp).
struct RecordPlan;
const RecordPlan& planOf(const TypeInfo& type);

class Encoder : public CborSink {
public:
    Encoder();
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void put(bool b) { boolean(b); }
    void put(int i) { integer(i); }
    void put(std::int64_t i) { integer(i); }
    void put(float f) { number(static_cast<double>(f)); }
    void put(double d) { number(d); }
    void put(const std::string& s) { string(s); }
    void put(const glm::vec2& v) { components(&v.x, 2); }
    void put(const glm::vec3& v) { components(&v.x, 3); }
    void put(const glm::vec4& v) { components(&v.x, 4); }
    void put(const glm::quat& q) {
        const float wxyz[] = {q.w, q.x, q.y, q.z};
        components(wxyz, 4);
    }

    // A record of the plan's type: [type index, stored field values...].
    void record(const RecordPlan& plan, const void* record);
    // One held object: [type name, value], or none.
    void object(const StreamObject& held);
    // A Value of the type, as the Value writer writes it (fields without a typed path).
    void value(const Value& v, const ValueType& type);
    // A Value of any kind, carrying its kind.
    void any(const Value& v);
    // The table of the record types written so far: [[name, [stored field names]], ...].
    void types();

private:
    void components(const float* c, int n) {
        beginArray(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            number(static_cast<double>(c[i]));
        end();
    }

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace stream
}  // namespace eng
