/*
 * Keeps the registry that tells records, maps and held objects apart by their C++ type, and the
 * lookups that reader and writer share. noteRecord and noteMap fill it; shapeOf finds an entry,
 * and resolved and defaultsOf complete a record's entry when it is first needed. The order given
 * by storedFields ties the parts together: record Values, type tables and layouts all use
 * positions in it.
 */
#include "engine/reflect/StreamShapes.h"

namespace eng::stream {

using nlohmann::json;

namespace {

// Built on the first call, so types can be noted at any time, even before main. Callers keep Shape
// pointers, which stay valid because a std::map does not move its entries.
std::map<std::type_index, Shape>& shapes() {
    static std::map<std::type_index, Shape> all = [] {
        std::map<std::type_index, Shape> s;
        s[typeid(StreamObject)].sort = Shape::Sort::Object;
        return s;
    }();
    return all;
}

}  // namespace

// A record's or map's ValueType is a list of no particular element; a list of records has
// records (lists) as its elements.
Shape* shapeOf(const ValueType& t) {
    if (t.kind != ValueKind::List || t.element != ValueKind::None) return nullptr;
    auto it = shapes().find(t.objectClass);
    return it == shapes().end() ? nullptr : &it->second;
}

// Field shapes are looked up once and kept, nulls included, so a field's type must be noted before
// its record is first resolved. Only pointers are taken, so a record may contain lists of itself.
Shape& resolved(Shape& s) {
    if (!s.info) {
        const TypeInfo& info = s.resolve();
        for (const FieldInfo* f : storedFields(info)) {
            s.fieldTypes.push_back(f->type());
            s.fieldShapes.push_back(shapeOf(f->type()));
        }
        s.info = &info;
    }
    return s;
}

const Value& defaultsOf(Shape& s) {
    if (!s.defaultValue) s.defaultValue = s.defaults();
    return *s.defaultValue;
}

ValueType anyType() {
    ValueType t;
    t.any = true;
    return t;
}

ValueType elementOf(const ValueType& list) {
    ValueType e{list.element, list.elementAny, list.objectClass};
    // A list of records passes, as its element type has a shape; the inner list of a list of int
    // lists has none and becomes the any type.
    if (e.kind == ValueKind::List && !shapeOf(e)) return anyType();
    return e;
}

std::string describeJson(const json& j) {
    // The replace handler puts a substitute for invalid UTF-8, where the default would throw while
    // an error text is being made.
    std::string text = j.is_primitive() ? " " + j.dump(-1, ' ', false, json::error_handler_t::replace) : "";
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return std::string(j.type_name()) + text;
}

[[noreturn]] void mismatch(const char* wanted, const json& found) {
    throw StreamError(std::string("expected ") + wanted + ", found " + describeJson(found));
}

const std::vector<const FieldInfo*>& storedFields(const TypeInfo& type) {
    static std::map<const TypeInfo*, std::vector<const FieldInfo*>> cache;
    auto it = cache.find(&type);
    if (it == cache.end()) {
        std::vector<const FieldInfo*> stored;
        for (const FieldInfo* f : type.fields())
            if (f->stored()) stored.push_back(f);
        it = cache.emplace(&type, std::move(stored)).first;
    }
    return it->second;
}

void noteRecord(std::type_index type, std::function<const TypeInfo&()> resolve,
                std::function<Value()> defaults) {
    // The first note of a type wins. The callbacks are only stored here, not run.
    auto [it, added] = shapes().try_emplace(type);
    if (!added) return;
    it->second.sort = Shape::Sort::Record;
    it->second.resolve = std::move(resolve);
    it->second.defaults = std::move(defaults);
}

void noteMap(std::type_index type, ValueType valueType) {
    auto [it, added] = shapes().try_emplace(type);
    if (!added) return;
    it->second.sort = Shape::Sort::Map;
    it->second.valueType = std::move(valueType);
}

std::string typeName(const ValueType& t) {
    if (t.any) return "value";
    if (Shape* s = shapeOf(t)) {
        switch (s->sort) {
            case Shape::Sort::Record:
                return resolved(*s).info->name();
            case Shape::Sort::Map:
                return "map of " + typeName(s->valueType);
            case Shape::Sort::Object:
                return "object";
        }
    }
    if (t.kind == ValueKind::List) return "list of " + typeName(elementOf(t));
    if (t.kind == ValueKind::Object) return "reference";
    return kindName(t.kind);
}

}  // namespace eng::stream
