/*
 * Turns stored bytes back into Values in two stages. parseCbor builds a JSON document through
 * BoundedDocument, which stops the parse at a byte string or at too deep nesting. decode then
 * walks a part of that document with a Reader, guided by the expected ValueType: shapes send
 * records, maps and held objects to their own methods, and other values go by their kind.
 * Positional records are matched to the current fields by name through the stream's type table, so
 * added, removed or reordered fields still load. A fault found in the data is thrown as
 * StreamError, with the path put in front as it unwinds.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/reflect/StreamShapes.h"

namespace eng::stream {

using nlohmann::json;

namespace {

// Deeper nesting than this in outside bytes is refused before it can exhaust the stack; stored
// objects nest a dozen levels at most.
constexpr std::size_t kMaxDepth = 100;

// Holds what reading one stream needs: its type table, which stays the caller's, and the layouts
// worked out from it. The named form uses no table; its records are objects keyed by field name.
class Reader {
public:
    Reader(const json* types, bool named) : types_(types), named_(named) {}

    Value value(const json& j, const ValueType& t) { return value(j, t, shapeOf(t)); }

    // With the type's shape looked up already (per field and per list, not per value).
    Value value(const json& j, const ValueType& t, Shape* s) {
        // Tested before the kind, because anyType() leaves the kind at its default and it says
        // nothing here.
        if (t.any) return any(j);
        if (s) {
            // Records, maps and held objects have kind List too, so the shape must decide before
            // the switch below would take them for plain lists.
            switch (s->sort) {
                case Shape::Sort::Record:
                    return record(j, resolved(*s));
                case Shape::Sort::Map:
                    return map(j, *s);
                case Shape::Sort::Object:
                    return object(j);
            }
        }
        switch (t.kind) {
            case ValueKind::Bool:
                if (!j.is_boolean()) mismatch("bool", j);
                return j.get<bool>();
            case ValueKind::Int:
                return static_cast<int>(
                    integer(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "int"));
            case ValueKind::Int64:
                return integer(j, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max(), "int64");
            case ValueKind::Float:
                return toFloat(j);
            case ValueKind::Double:
                // is_number() covers whole numbers as well, so 3 is accepted where a double is
                // expected.
                if (!j.is_number()) mismatch("double", j);
                return j.get<double>();
            case ValueKind::String:
                if (!j.is_string()) mismatch("string", j);
                return j.get<std::string>();
            case ValueKind::Vec2: {
                auto c = components(j, 2, "vec2");
                return glm::vec2(c[0], c[1]);
            }
            case ValueKind::Vec3: {
                auto c = components(j, 3, "vec3");
                return glm::vec3(c[0], c[1], c[2]);
            }
            case ValueKind::Vec4: {
                auto c = components(j, 4, "vec4");
                return glm::vec4(c[0], c[1], c[2], c[3]);
            }
            case ValueKind::Quat: {
                // The components are stored w first, as Encoder::put writes them, and this
                // constructor takes them in that order.
                auto c = components(j, 4, "quat");
                return glm::quat(c[0], c[1], c[2], c[3]);
            }
            case ValueKind::List: {
                if (!j.is_array()) mismatch("a list", j);
                // One lookup serves the whole list. For a list of lists elementOf gives the any
                // type, so the inner lists are read by any().
                ValueType e = elementOf(t);
                Shape* es = shapeOf(e);
                Value::List list;
                list.reserve(j.size());
                for (std::size_t i = 0; i < j.size(); ++i)
                    list.push_back(at([i] { return "[" + std::to_string(i) + "]"; },
                                      [&] { return value(j[i], e, es); }));
                return list;
            }
            case ValueKind::Object:
            case ValueKind::None:
                break;
        }
        throw StreamError("a field of type " + t.name() + " cannot be read from a stream");
    }

private:
    // Unsigned is tested first because is_number_integer() is true for unsigned numbers too, and a
    // get as int64 would wrap the largest ones. With hi = 2147483647, an unsigned 3000000000 fails
    // the comparison and ends in the range error, while -5 takes the signed branch. The unsigned
    // branch skips lo, which holds as long as lo is not above zero.
    static std::int64_t integer(const json& j, std::int64_t lo, std::int64_t hi, const char* what) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(hi)) return static_cast<std::int64_t>(u);
        } else if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if (i >= lo && i <= hi) return i;
        } else {
            mismatch(what, j);
        }
        throw StreamError(std::string("expected ") + what + ", found " + describeJson(j) +
                          ", out of its range");
    }

    static float toFloat(const json& j) {
        if (!j.is_number()) mismatch("float", j);
        double d = j.get<double>();
        // Converting a finite double beyond float's range is undefined, so 1e39 is refused here.
        // Infinities and NaN have float counterparts and pass; ordinary values are rounded to the
        // nearest float.
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX)
            throw StreamError("expected float, found " + describeJson(j) + ", out of its range");
        return static_cast<float>(d);
    }

    static std::vector<float> components(const json& j, std::size_t n, const char* what) {
        if (!j.is_array() || j.size() != n) mismatch(what, j);
        std::vector<float> c;
        for (const json& e : j)
            c.push_back(at([&] { return std::string(what); }, [&] { return toFloat(e); }));
        return c;
    }

    // Picks the kind from the JSON type alone, the counterpart of Writer::any. A whole number
    // becomes an Int if it fits and an Int64 if not: 5 gives Int, 5000000000 gives Int64. A small
    // Int64 keeps its kind only because the writer tags it.
    Value any(const json& j) {
        switch (j.type()) {
            case json::value_t::null:
                return Value();
            case json::value_t::boolean:
                return j.get<bool>();
            case json::value_t::number_integer:
            case json::value_t::number_unsigned: {
                std::int64_t i = integer(j, std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max(), "a whole number");
                if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                    return static_cast<int>(i);
                return i;
            }
            case json::value_t::number_float:
                return j.get<double>();
            case json::value_t::string:
                return j.get<std::string>();
            case json::value_t::array: {
                Value::List list;
                list.reserve(j.size());
                for (const json& e : j)
                    list.push_back(any(e));
                return list;
            }
            case json::value_t::object:
                return tagged(j);
            default:
                break;
        }
        mismatch("a value", j);
    }

    // Reads the one-key objects that carry a kind JSON cannot express: {"float": 1.5} finds the
    // tag "float" and reads 1.5 as a Float. A new tagged kind must be added both to this list and
    // to Writer::any.
    Value tagged(const json& j) {
        if (j.size() == 1) {
            const std::string& tag = j.begin().key();
            const json& inner = j.begin().value();
            static const ValueKind kinds[] = {ValueKind::Int64, ValueKind::Float, ValueKind::Vec2,
                                              ValueKind::Vec3,  ValueKind::Vec4,  ValueKind::Quat};
            for (ValueKind k : kinds)
                if (tag == kindName(k)) return value(inner, ValueType{k});
        }
        throw StreamError(
            "expected a value, found an object that is none of int64, float, vec2, vec3, vec4, quat");
    }

    // Starts from a copy of the default record, so a field the stream does not mention keeps its
    // default and the cached defaults stay untouched. The result has one value per stored field,
    // in storedFields order, whatever order the stream used.
    Value record(const json& j, Shape& s) {
        const auto& fields = storedFields(*s.info);
        Value::List values = defaultsOf(s).asList();
        if (named_) {
            if (!j.is_object()) mismatch(("the fields of " + s.info->name()).c_str(), j);
            for (const auto& item : j.items()) {
                std::size_t i = 0;
                while (i < fields.size() && fields[i]->name() != item.key())
                    ++i;
                if (i == fields.size())
                    throw StreamError(s.info->name() + " has no stored field \"" + item.key() + "\"");
                values[i] = at([&] { return s.info->name() + "." + item.key(); },
                               [&] { return value(item.value(), s.fieldTypes[i], s.fieldShapes[i]); });
            }
            return values;
        }
        if (!j.is_array() || j.empty()) mismatch(s.info->name().c_str(), j);
        const Layout& layout = layoutOf(j[0], s);
        if (j.size() - 1 != layout.fieldOf.size())
            throw StreamError(s.info->name() + ": " + std::to_string(j.size() - 1) + " values for " +
                              std::to_string(layout.fieldOf.size()) + " fields");
        // j[0] is the type index, so the value at position p is j[p + 1]. If the stream lists a,
        // b, c and the class now stores c, a, then fieldOf is 1, -1, 0: from [0, 7, 8, 9] the 7
        // goes to values[1], the 8 is dropped and the 9 goes to values[0].
        for (std::size_t p = 0; p < layout.fieldOf.size(); ++p) {
            int i = layout.fieldOf[p];
            if (i < 0) continue;  // a field this version no longer has
            auto u = static_cast<std::size_t>(i);
            values[u] = at([&] { return s.info->name() + "." + fields[u]->name(); },
                           [&] { return value(j[p + 1], s.fieldTypes[u], s.fieldShapes[u]); });
        }
        return values;
    }

    // Where each field named by a type of the stream lives in the current description.
    struct Layout {
        // The record type this layout was worked out for, compared again on each later use of the
        // index.
        const TypeInfo* info = nullptr;
        // Indexed by position in the stream's field list; holds the position in storedFields, or
        // -1 for a name not found there.
        std::vector<int> fieldOf;
    };

    // Works out the layout of a type index on its first use and keeps it, so the name search runs
    // once per type and not once per record. An entry that is malformed or names another type
    // throws before anything is kept.
    const Layout& layoutOf(const json& index, const Shape& s) {
        if (!index.is_number_unsigned() || !types_ || index.get<std::uint64_t>() >= types_->size())
            throw StreamError(s.info->name() + ": the record names no type of the stream");
        auto n = static_cast<std::size_t>(index.get<std::uint64_t>());
        auto known = layouts_.find(n);
        if (known == layouts_.end()) {
            const json& entry = (*types_)[n];
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_array())
                throw StreamError("type " + std::to_string(n) + " of the stream is not [name, [fields]]");
            Layout layout;
            layout.info = s.info;
            const auto& fields = storedFields(*s.info);
            for (const json& name : entry[1]) {
                if (!name.is_string())
                    throw StreamError("a field name of type " + describeJson(entry[0]) + " is not text");
                int found = -1;
                for (std::size_t i = 0; i < fields.size(); ++i)
                    if (fields[i]->name() == name.get_ref<const std::string&>()) found = static_cast<int>(i);
                layout.fieldOf.push_back(found);
            }
            if (entry[0].get_ref<const std::string&>() != s.info->name()) {
                throw StreamError("expected " + s.info->name() + ", found " + entry[0].get<std::string>());
            }
            known = layouts_.emplace(n, std::move(layout)).first;
        }
        // The name was compared only when the layout was made. A later record of a different class
        // using the same index is caught here, before its values could land in the wrong fields.
        if (known->second.info != s.info)
            throw StreamError("expected " + s.info->name() + ", found " + known->second.info->name());
        return known->second;
    }

    // Gives a list of [key, value] pairs, the form Writer::map takes. They come in key order,
    // since the JSON object keeps its keys sorted.
    Value map(const json& j, const Shape& s) {
        if (!j.is_object()) mismatch("a table", j);
        Value::List pairs;
        pairs.reserve(j.size());
        Shape* vs = shapeOf(s.valueType);
        for (const auto& item : j.items())
            pairs.push_back(
                Value::List{Value(item.key()), at([&] { return "[\"" + item.key() + "\"]"; },
                                                  [&] { return value(item.value(), s.valueType, vs); })});
        return pairs;
    }

    // Gives [type name, content], or an empty Value for null. The name decides how the content is
    // read, so it must belong to a Kind that findKind knows.
    Value object(const json& j) {
        if (j.is_null()) return Value();
        const json* name = nullptr;
        const json* content = nullptr;
        if (named_ && j.is_object() && j.size() == 2 && j.contains("type") && j.contains("value")) {
            name = &j["type"];
            content = &j["value"];
        } else if (!named_ && j.is_array() && j.size() == 2) {
            name = &j[0];
            content = &j[1];
        }
        if (!name || !name->is_string()) mismatch("an object with its type", j);
        const Kind* kind = findKind(name->get_ref<const std::string&>());
        if (!kind) throw StreamError("no stored type is named " + name->get<std::string>());
        return Value::List{Value(kind->name), value(*content, kind->valueType)};
    }

    const json* types_;
    bool named_;
    // A std::map because record() holds a reference to one layout while nested records add more;
    // insertion leaves its existing entries in place.
    std::map<std::size_t, Layout> layouts_;
};

// Builds the document from the parser's events. Returning false from an event ends the parse, and
// error() then tells why.
class BoundedDocument final : public json::json_sax_t {
public:
    explicit BoundedDocument(json& root) : root_(root) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool v) override { return add(v); }
    bool number_integer(number_integer_t v) override { return add(v); }
    bool number_unsigned(number_unsigned_t v) override { return add(v); }
    bool number_float(number_float_t v, const string_t&) override { return add(v); }
    bool string(string_t& v) override { return add(std::move(v)); }
    bool binary(binary_t&) override { return fail("byte strings are not part of an object stream"); }
    bool start_object(std::size_t) override { return open(json::object()); }
    // The key waits here for the value that follows. Nested objects may overwrite it, since
    // place() has used it by the time a nested container is open.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    // The announced element count is not used, so memory grows only with elements actually read.
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) override {
        return fail(e.what());
    }

    const std::string& error() const { return error_; }

private:
    template <typename V>
    bool add(V&& v) {
        place(json(std::forward<V>(v)));
        return true;
    }
    // Pointers to open containers stay valid: only the innermost one grows.
    json* place(json&& v) {
        // With no container open, the value is the document itself. Otherwise it goes to the end
        // of the innermost array or under the pending key, where a repeated key replaces the
        // earlier value.
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool open(json&& container) {
        // Checked before the container is added: the 100th nested one finds 99 open and passes,
        // the 101st finds 100 and is refused. This also bounds the recursion of Reader, which goes
        // down the same document.
        if (stack_.size() >= kMaxDepth)
            return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
    bool fail(std::string why) {
        // The first reason is kept, as it is the one that stopped the parse.
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    json& root_;
    std::vector<json*> stack_;
    std::string key_;
    std::string error_;
};

}  // namespace

Value decode(const json& j, const ValueType& t, const json* types, bool named) {
    // A new Reader for each call, because cached layouts are keyed by indices that mean something
    // only within one type table.
    Reader reader(types, named);
    return reader.value(j, t);
}

json parseCbor(ByteView bytes) {
    json root;
    BoundedDocument document(root);
    bool ok = false;
    try {
        // The final true asks for strict parsing: bytes left over after the document are an error.
        ok = json::sax_parse(bytes.begin(), bytes.end(), &document, json::input_format_t::cbor, true);
    } catch (const json::exception& e) {
        throw StreamError(std::string("not an object stream: ") + e.what());
    }
    if (!ok) throw StreamError("not an object stream: " + document.error());
    return root;
}

}  // namespace eng::stream
