/*
 * Writes objects and Values as the object stream or as a readable document. Encoder::record walks
 * an object's fields by its RecordPlan and lets them write themselves where they can; the others
 * are read into a Value and go through Writer, which also serves whole Values and the readable
 * form. Both routes share one TypeTable per Encoder, so a record type has the same index whichever
 * route meets it. document() puts the body between the outer keys and writes the table after it.
 */
#include <exception>
#include <map>
#include <memory>

#include "engine/reflect/StreamShapes.h"
#include "engine/reflect/StreamSinks.h"

namespace eng::stream {

using nlohmann::json;

// The fields of a record type as the encoder walks them, resolved once per type.
struct RecordPlan {
    // Type and shape are kept beside the field so that writing it through its Value needs no
    // lookup for each record.
    struct Step {
        const FieldInfo* field;
        ValueType type;
        Shape* shape;  // for fields written through their Value
    };
    const TypeInfo* info = nullptr;
    std::size_t id = 0;  // numbers the plans, for the per-stream type table
    std::vector<Step> steps;
};

// Plans are kept by the TypeInfo's address and point back to it, so a TypeInfo must stay in place
// for as long as streams are written.
const RecordPlan& planOf(const TypeInfo& type) {
    static std::map<const TypeInfo*, std::unique_ptr<RecordPlan>> plans;
    auto& plan = plans[&type];
    if (!plan) {
        plan = std::make_unique<RecordPlan>();
        plan->info = &type;
        // The lookup above has already added this plan's entry, so the size counts it: the first
        // plan gets 0, the second 1. Ids without gaps let TypeTable use a plain vector.
        plan->id = plans.size() - 1;
        for (const FieldInfo* f : storedFields(type))
            plan->steps.push_back({f, f->type(), shapeOf(f->type())});
    }
    return *plan;
}

namespace {

// The record types of one stream in the order first written; records refer to them by index.
class TypeTable {
public:
    // Gives a type its index on first use and the same one afterwards. If plan 5 comes first,
    // indices_ grows to six entries and plan 5 gets 0; plan 2 then gets 1, and plan 5 still
    // answers 0.
    int indexOf(const RecordPlan& plan) {
        if (plan.id >= indices_.size()) indices_.resize(plan.id + 1, -1);
        int& index = indices_[plan.id];
        if (index < 0) {
            index = static_cast<int>(order_.size());
            order_.push_back(plan.info);
        }
        return index;
    }
    const std::vector<const TypeInfo*>& order() const { return order_; }

private:
    std::vector<int> indices_;
    std::vector<const TypeInfo*> order_;
};

// Walks a Value by its type and tells a sink what it holds: the stream's bytes go straight to
// a CBOR sink without a document in between (a save's cost), the readable form to a JSON one.
template <typename Sink>
class Writer {
public:
    // Without a type table, records are written with their field names (the readable form).
    Writer(Sink& out, TypeTable* types) : out_(out), types_(types), named_(!types) {}

    void value(const Value& v, const ValueType& t) { value(v, t, shapeOf(t)); }

    // With the type's shape looked up already (per field and per list, not per value).
    void value(const Value& v, const ValueType& t, Shape* s) {
        // As in the reader, the any type and the shapes are settled before the kind, which is List
        // for records, maps and held objects alike.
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
                // Put in w, x, y, z order by hand to match Encoder::put and the reader.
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

private:
    template <typename V>
    void vector(const V& v) {
        out_.beginArray(static_cast<std::size_t>(V::length()));
        for (int i = 0; i < V::length(); ++i)
            out_.number(v[i]);
        out_.end();
    }

public:
    // Values of any kind carry their kind where JSON's own types do not tell it.
    void any(const Value& v) {
        // A Float or Int64 written bare would come back as another kind: the reader takes 1.5 for
        // a Double and 5 for an Int. They are written as {"float": 1.5} and {"int64": 5} instead.
        // Only the kind is looked at, so a record's Value that arrives here is written as a plain
        // list, without type index or field names.
        switch (v.kind()) {
            case ValueKind::None:
                return out_.null();
            case ValueKind::Bool:
                return out_.boolean(v.asBool());
            case ValueKind::Int:
                return out_.integer(v.asInt());
            case ValueKind::Int64:
                // The tag must be the text kindName gives for the kind, as the reader compares
                // against that.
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

private:
    template <typename Body>
    void tagged(const char* tag, const Body& body) {
        out_.beginObject(1);
        out_.key(tag);
        body();
        out_.end();
    }

    // Must produce what Encoder::record does for the same data: the type index, then the values in
    // storedFields order.
    void record(const Value& v, Shape& s) {
        const auto& fields = storedFields(*s.info);
        // Values are matched to fields by position alone, so a list of another length is refused
        // before anything is written.
        if (v.kind() != ValueKind::List || v.asList().size() != fields.size())
            throw StreamError(s.info->name() + ": the record's value does not list its stored fields");
        const auto& values = v.asList();
        if (named_) {
            out_.beginObject(fields.size());
        } else {
            out_.beginArray(fields.size() + 1);
            // The index is taken before the fields are written, so an outer type is numbered
            // before the types nested in it: the outermost record gets 0, a first nested type 1.
            out_.integer(types_->indexOf(planOf(*s.info)));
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

    // Expects an empty Value or a [type name, content] list, as Reader::object returns. The
    // content is written by the type of the Kind found under that name.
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

    Sink& out_;
    TypeTable* types_;
    bool named_;
};

// The document around a body: its keys in the order a CBOR map of nlohmann-json keeps them
// (sorted), the type table last, once the body has named every record type in it.
template <typename Body>
Bytes document(Encoder& out, const Kind& kind, const Body& body) {
    // The count goes out before the contents, so it must change along with the keys below.
    out.beginObject(4);
    out.key("body");
    body();
    out.key("stream");
    out.integer(kFormat);
    out.key("type");
    out.string(kind.name);
    out.key("types");
    out.types();
    out.end();
    return out.take();
}

}  // namespace

// The writer keeps the address of the table beside it and a reference to the encoder, so a State
// cannot be moved to another Encoder.
struct Encoder::State {
    explicit State(CborSink& out) : writer(out, &table) {}
    TypeTable table;
    Writer<CborSink> writer;
};

// The CborSink base is complete by the time the State takes its reference to it.
Encoder::Encoder() : state_(std::make_unique<State>(*this)) {}
Encoder::~Encoder() = default;

// Writes a record straight from the object's memory. `record` must point to an object of the
// plan's own type, since the field addresses are worked out from it.
void Encoder::record(const RecordPlan& plan, const void* record) {
    beginArray(plan.steps.size() + 1);
    integer(state_->table.indexOf(plan));
    for (const RecordPlan::Step& step : plan.steps) {
        const FieldInfo& f = *step.field;
        at([&] { return plan.info->name() + "." + f.name(); },
           [&] {
               try {
                   // A field that cannot encode itself is read into a Value, and the shared writer
                   // puts it in the same place in the array.
                   if (!f.encodes())
                       return state_->writer.value(f.read(*plan.info, record), step.type, step.shape);
                   // A field may be declared in a base class, whose part need not start at the
                   // object's own address; upcast finds the part that f.encode expects.
                   const void* owner = plan.info->upcast(const_cast<void*>(record), f.owner());
                   if (!owner) throw StreamError(f.describe() + " is not a field of " + plan.info->name());
                   f.encode(owner, *this);
               } catch (const StreamError&) {
                   // Passed on unchanged, ahead of the general handler, which would add a second
                   // description to an error that already has its path. Other exceptions become
                   // StreamErrors there, so that at() can name the path for them too.
                   throw;
               } catch (const std::exception& e) {
                   throw StreamError(f.describe() + " failed: " + e.what());
               }
           });
    }
    end();
    // The end of each record written here, nested ones included, is a point where finished bytes
    // can go to the receiver set by handOn.
    maybeHandOn();
}

// Same layout as Writer::object in its stream form, but the content comes from the held object
// through its Kind, with no Value made.
void Encoder::object(const StreamObject& held) {
    if (held.empty()) return null();
    beginArray(2);
    string(held.kind()->name);
    held.kind()->encode(*this, held.get());
    end();
}

void Encoder::value(const Value& v, const ValueType& type) {
    state_->writer.value(v, type);
}

void Encoder::any(const Value& v) {
    state_->writer.any(v);
}

// Lists names in index order, and each type's fields in the order its records hold their values.
// It must come after the last record, since a type first met later would be missing.
void Encoder::types() {
    const auto& order = state_->table.order();
    beginArray(order.size());
    for (const TypeInfo* info : order) {
        const auto& fields = storedFields(*info);
        beginArray(2);
        string(info->name());
        beginArray(fields.size());
        for (const FieldInfo* f : fields)
            string(f->name());
        end();
        end();
    }
    end();
}

Bytes encodeStream(const Kind& kind, const void* object) {
    Encoder out;
    return document(out, kind, [&] { kind.encode(out, object); });
}

void encodeStreamInParts(const Kind& kind, const void* object, std::function<void(ByteView)> part,
                         std::size_t every) {
    Encoder out;
    // Must come before document(), which starts writing at once. Parts handed on before an error
    // stay with the receiver, so only a normal return means the stream is whole.
    out.handOn(std::move(part), every);
    document(out, kind, [&] { kind.encode(out, object); });
}

Bytes encodeStream(const Value& v, const Kind& kind) {
    Encoder out;
    return document(out, kind, [&] { out.value(v, kind.valueType); });
}

json encodeReadable(const Value& v, const ValueType& t) {
    JsonSink out;
    // Without a type table the writer uses field names, so the result can be read with no table
    // beside it.
    Writer<JsonSink> writer(out, nullptr);
    writer.value(v, t);
    return out.take();
}

}  // namespace eng::stream
