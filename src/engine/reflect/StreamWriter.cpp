#include <map>

#include "engine/reflect/StreamShapes.h"
#include "engine/reflect/StreamSinks.h"

namespace eng::stream {

using nlohmann::json;

namespace {

// Walks a Value by its type and tells a sink what it holds: the stream's bytes go straight to
// a CBOR sink without a document in between (a save's cost), the readable form to a JSON one.
template <typename Sink>
class Writer {
public:
    Writer(Sink& out, bool named) : out_(out), named_(named) {}

    void value(const Value& v, const ValueType& t) { value(v, t, shapeOf(t)); }

    // With the type's shape looked up already (per field and per list, not per value).
    void value(const Value& v, const ValueType& t, Shape* s) {
        if (t.any) return any(v);
        if (s) {
            switch (s->sort) {
                case Shape::Sort::Record:
                    return record(v, resolved(*s));
                case Shape::Sort::Map:
                    return map(v, *s);
                case Shape::Sort::Object:
                    return object(v);
            }
        }
        switch (t.kind) {
            case ValueKind::Bool:
                return out_.boolean(v.asBool());
            case ValueKind::Int:
                return out_.integer(v.asInt());
            case ValueKind::Int64:
                return out_.integer(v.asInt64());
            case ValueKind::Float:
                return out_.number(v.asFloat());
            case ValueKind::Double:
                return out_.number(v.asDouble());
            case ValueKind::String:
                return out_.string(v.asString());
            case ValueKind::Vec2:
                return vector(v.asVec2());
            case ValueKind::Vec3:
                return vector(v.asVec3());
            case ValueKind::Vec4:
                return vector(v.asVec4());
            case ValueKind::Quat: {
                glm::quat q = v.asQuat();
                return vector(glm::vec4(q.w, q.x, q.y, q.z));
            }
            case ValueKind::List: {
                ValueType e = elementOf(t);
                Shape* es = shapeOf(e);
                const auto& list = v.asList();
                out_.beginArray(list.size());
                for (std::size_t i = 0; i < list.size(); ++i)
                    at([i] { return "[" + std::to_string(i) + "]"; }, [&] { value(list[i], e, es); });
                return out_.end();
            }
            case ValueKind::Object:
                throw StreamError("references to scene objects are not stored (mark the field notStored)");
            case ValueKind::None:
                break;
        }
        throw StreamError("a field without a type cannot be stored");
    }

    // The table of record types named so far: [[name, [stored field names]], ...].
    void types() {
        out_.beginArray(typeOrder_.size());
        for (const TypeInfo* info : typeOrder_) {
            const auto& fields = storedFields(*info);
            out_.beginArray(2);
            out_.string(info->name());
            out_.beginArray(fields.size());
            for (const FieldInfo* f : fields)
                out_.string(f->name());
            out_.end();
            out_.end();
        }
        out_.end();
    }

private:
    template <typename V>
    void vector(const V& v) {
        out_.beginArray(static_cast<std::size_t>(V::length()));
        for (int i = 0; i < V::length(); ++i)
            out_.number(v[i]);
        out_.end();
    }

    // Values of any kind carry their kind where JSON's own types do not tell it.
    void any(const Value& v) {
        switch (v.kind()) {
            case ValueKind::None:
                return out_.null();
            case ValueKind::Bool:
                return out_.boolean(v.asBool());
            case ValueKind::Int:
                return out_.integer(v.asInt());
            case ValueKind::Int64:
                return tagged("int64", [&] { out_.integer(v.asInt64()); });
            case ValueKind::Float:
                return tagged("float", [&] { out_.number(v.asFloat()); });
            case ValueKind::Double:
                return out_.number(v.asDouble());
            case ValueKind::String:
                return out_.string(v.asString());
            case ValueKind::Vec2:
            case ValueKind::Vec3:
            case ValueKind::Vec4:
            case ValueKind::Quat:
                return tagged(kindName(v.kind()), [&] { value(v, ValueType{v.kind()}); });
            case ValueKind::List: {
                out_.beginArray(v.asList().size());
                for (const Value& e : v.asList())
                    any(e);
                return out_.end();
            }
            case ValueKind::Object:
                break;
        }
        throw StreamError("references to scene objects are not stored");
    }

    template <typename Body>
    void tagged(const char* tag, const Body& body) {
        out_.beginObject(1);
        out_.key(tag);
        body();
        out_.end();
    }

    void record(const Value& v, Shape& s) {
        const auto& fields = storedFields(*s.info);
        if (v.kind() != ValueKind::List || v.asList().size() != fields.size())
            throw StreamError(s.info->name() + ": the record's value does not list its stored fields");
        const auto& values = v.asList();
        if (named_) {
            out_.beginObject(fields.size());
        } else {
            out_.beginArray(fields.size() + 1);
            out_.integer(typeIndex(s));
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (named_) out_.key(fields[i]->name());
            at([&] { return s.info->name() + "." + fields[i]->name(); },
               [&] { value(values[i], s.fieldTypes[i], s.fieldShapes[i]); });
        }
        out_.end();
    }

    // The pairs come in key order from the map they were made of; readers see a table.
    void map(const Value& v, const Shape& s) {
        Shape* vs = shapeOf(s.valueType);
        const auto& pairs = v.asList();
        out_.beginObject(pairs.size());
        for (const Value& pair : pairs) {
            const std::string& key = pair.asList().at(0).asString();
            out_.key(key);
            at([&] { return "[\"" + key + "\"]"; }, [&] { value(pair.asList().at(1), s.valueType, vs); });
        }
        out_.end();
    }

    void object(const Value& v) {
        if (v.isNone()) return out_.null();
        const std::string& name = v.asList().at(0).asString();
        const Kind* kind = findKind(name);
        if (!kind) throw StreamError("no stored type is named " + name);
        if (named_) {
            // Keys in the order a JSON object keeps them.
            out_.beginObject(2);
            out_.key("type");
            out_.string(name);
            out_.key("value");
        } else {
            out_.beginArray(2);
            out_.string(name);
        }
        value(v.asList().at(1), kind->valueType);
        out_.end();
    }

    // Each record type is named once, with its stored fields; records refer to it by index.
    int typeIndex(const Shape& s) {
        auto [it, added] = indices_.emplace(s.info, static_cast<int>(indices_.size()));
        if (added) typeOrder_.push_back(s.info);
        return it->second;
    }

    Sink& out_;
    bool named_;
    std::vector<const TypeInfo*> typeOrder_;
    std::map<const TypeInfo*, int> indices_;
};

}  // namespace

Bytes encodeStream(const Value& v, const Kind& kind) {
    CborSink out;
    Writer<CborSink> writer(out, false);
    // The document's keys in the order a CBOR map of nlohmann-json keeps them (sorted).
    out.beginObject(4);
    out.key("body");
    writer.value(v, kind.valueType);
    out.key("stream");
    out.integer(kFormat);
    out.key("type");
    out.string(kind.name);
    out.key("types");
    writer.types();
    out.end();
    return out.take();
}

json encodeReadable(const Value& v, const ValueType& t) {
    JsonSink out;
    Writer<JsonSink> writer(out, true);
    writer.value(v, t);
    return out.take();
}

}  // namespace eng::stream
