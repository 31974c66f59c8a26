#include <map>

#include "engine/reflect/StreamShapes.h"

namespace eng::stream {

using nlohmann::json;

namespace {

template <typename V>
json vectorJson(const V& v) {
    json a = json::array();
    for (int i = 0; i < V::length(); ++i)
        a.push_back(v[i]);
    return a;
}

class Writer {
public:
    explicit Writer(bool named) : named_(named) {}

    json value(const Value& v, const ValueType& t) { return value(v, t, shapeOf(t)); }

    // With the type's shape looked up already (per field and per list, not per value).
    json value(const Value& v, const ValueType& t, Shape* s) {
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
                return v.asBool();
            case ValueKind::Int:
                return v.asInt();
            case ValueKind::Int64:
                return v.asInt64();
            case ValueKind::Float:
                return v.asFloat();
            case ValueKind::Double:
                return v.asDouble();
            case ValueKind::String:
                return v.asString();
            case ValueKind::Vec2:
                return vectorJson(v.asVec2());
            case ValueKind::Vec3:
                return vectorJson(v.asVec3());
            case ValueKind::Vec4:
                return vectorJson(v.asVec4());
            case ValueKind::Quat: {
                glm::quat q = v.asQuat();
                return json::array({q.w, q.x, q.y, q.z});
            }
            case ValueKind::List: {
                json a = json::array();
                ValueType e = elementOf(t);
                Shape* es = shapeOf(e);
                const auto& list = v.asList();
                a.get_ref<json::array_t&>().reserve(list.size());
                for (std::size_t i = 0; i < list.size(); ++i)
                    a.push_back(at([i] { return "[" + std::to_string(i) + "]"; },
                                   [&] { return value(list[i], e, es); }));
                return a;
            }
            case ValueKind::Object:
                throw StreamError("references to scene objects are not stored (mark the field notStored)");
            case ValueKind::None:
                break;
        }
        throw StreamError("a field without a type cannot be stored");
    }

    json types() const { return types_; }

private:
    // Values of any kind carry their kind where JSON's own types do not tell it.
    json any(const Value& v) {
        switch (v.kind()) {
            case ValueKind::None:
                return nullptr;
            case ValueKind::Bool:
                return v.asBool();
            case ValueKind::Int:
                return v.asInt();
            case ValueKind::Int64:
                return {{"int64", v.asInt64()}};
            case ValueKind::Float:
                return {{"float", v.asFloat()}};
            case ValueKind::Double:
                return v.asDouble();
            case ValueKind::String:
                return v.asString();
            case ValueKind::Vec2:
            case ValueKind::Vec3:
            case ValueKind::Vec4:
            case ValueKind::Quat:
                return {{kindName(v.kind()), value(v, ValueType{v.kind()})}};
            case ValueKind::List: {
                json a = json::array();
                for (const Value& e : v.asList())
                    a.push_back(any(e));
                return a;
            }
            case ValueKind::Object:
                break;
        }
        throw StreamError("references to scene objects are not stored");
    }

    json record(const Value& v, Shape& s) {
        const auto& fields = storedFields(*s.info);
        if (v.kind() != ValueKind::List || v.asList().size() != fields.size())
            throw StreamError(s.info->name() + ": the record's value does not list its stored fields");
        const auto& values = v.asList();
        json out = named_ ? json::object() : json::array({typeIndex(s)});
        if (!named_) out.get_ref<json::array_t&>().reserve(fields.size() + 1);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            json field = at([&] { return s.info->name() + "." + fields[i]->name(); },
                            [&] { return value(values[i], s.fieldTypes[i], s.fieldShapes[i]); });
            if (named_)
                out[fields[i]->name()] = std::move(field);
            else
                out.push_back(std::move(field));
        }
        return out;
    }

    json map(const Value& v, const Shape& s) {
        json out = json::object();
        Shape* vs = shapeOf(s.valueType);
        for (const Value& pair : v.asList()) {
            const std::string& key = pair.asList().at(0).asString();
            out[key] = at([&] { return "[\"" + key + "\"]"; },
                          [&] { return value(pair.asList().at(1), s.valueType, vs); });
        }
        return out;
    }

    json object(const Value& v) {
        if (v.isNone()) return nullptr;
        const std::string& name = v.asList().at(0).asString();
        const Kind* kind = findKind(name);
        if (!kind) throw StreamError("no stored type is named " + name);
        json content = value(v.asList().at(1), kind->valueType);
        if (named_) return {{"type", name}, {"value", std::move(content)}};
        return json::array({name, std::move(content)});
    }

    // Each record type is named once, with its stored fields; records refer to it by index.
    int typeIndex(const Shape& s) {
        auto [it, added] = indices_.emplace(s.info, static_cast<int>(indices_.size()));
        if (added) {
            json names = json::array();
            for (const FieldInfo* f : storedFields(*s.info))
                names.push_back(f->name());
            types_.push_back(json::array({s.info->name(), std::move(names)}));
        }
        return it->second;
    }

    bool named_;
    json types_ = json::array();
    std::map<const TypeInfo*, int> indices_;
};

}  // namespace

json encode(const Value& v, const ValueType& t, bool named, json& types) {
    Writer writer(named);
    json out = writer.value(v, t);
    types = writer.types();
    return out;
}

}  // namespace eng::stream
