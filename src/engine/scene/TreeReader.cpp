/*
 * Turns a parsed JSON list of objects into a flat ObjectTree, throwing a DataError at the first
 * fault. readObjectTree makes a TreeReader for a single read, which works in two passes. The first
 * walks the JSON depth first: readObject appends an object before its children, and readComponents
 * and readField convert plain values at once but queue references in pending_. The second pass
 * resolves that queue, since a reference may point at an object further down the file. Objects and
 * components are passed around by index because the vectors holding them grow during the walk.
 */
#include "engine/scene/TreeReader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValue.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Children nest this deep at most: deeper files are refused before they exhaust the stack.
constexpr int kMaxDepth = 64;

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Good for one read(): ids_, paths_ and pending_ fill up across the whole file, and the tree is
// moved out at the end.
class TreeReader {
public:
    // The scene types are registered before the lookups, so that the three base types are there to
    // be found. componentClass and target compare against these pointers and rely on them being
    // set.
    explicit TreeReader(const std::string& source) : registry_(TypeRegistry::shared()) {
        registerSceneTypes();
        tree_.source = source;
        gameObjectType_ = registry_.find<GameObject>();
        transformType_ = registry_.find<Transform>();
        componentType_ = registry_.find<Component>();
    }

    ObjectTree read(const json& roots) {
        if (!roots.is_array()) fail("", "the objects must be a list");
        // Parent -1 marks a root, and the empty parent path makes a root's own path "/" plus its
        // name.
        for (const json& root : roots)
            readObject(root, -1, "", 0);
        // Only now are ids_ and paths_ complete, so forward references and references between
        // siblings resolve like any other.
        for (const Pending& p : pending_)
            resolve(p);
        return std::move(tree_);
    }

private:
    // A reference field, resolved once every object of the file is known.
    struct Pending {
        // Indices into tree_.objects and that object's components; pointers would dangle as soon
        // as either vector grew.
        int object;
        std::size_t component;
        const FieldInfo* field;
        // Points into the caller's JSON, which therefore has to outlive the second pass; read()
        // finishes it before returning.
        const json* value;
    };

    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw DataError(tree_.source + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // Strict about the JSON type, with no conversion: 1 is refused where a bool is wanted. For a T
    // other than bool or std::string, fits stays false and the call fails.
    template <typename T>
    T need(const json& j, const std::string& path, const char* key, const char* kind) const {
        bool fits = false;
        if constexpr (std::is_same_v<T, bool>)
            fits = j.is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            fits = j.is_string();
        if (!fits) fail(path, std::string("\"") + key + "\" must be " + kind + ", got " + j.dump());
        return j.get<T>();
    }

    void readObject(const json& j, int parent, const std::string& parentPath, int depth) {
        // Used in messages until the name is known: the parent's path, or "object" for a root.
        const std::string at = parentPath.empty() ? "object" : parentPath;
        if (!j.is_object()) fail(at, "an object is written {...}, got " + j.dump());
        // A root has depth 0, so depths 0 to 63 pass and a child at depth 64 is refused.
        if (depth >= kMaxDepth) fail(at, "children nest deeper than " + std::to_string(kMaxDepth));
        // The slot this object will take. It holds because nothing else is appended before the
        // push_back further down.
        const int index = static_cast<int>(tree_.objects.size());
        TreeObject d;
        // Read ahead of the other keys, since the path built from it appears in their error
        // messages.
        if (auto it = j.find("name"); it != j.end()) d.name = need<std::string>(*it, at, "name", "text");
        d.parent = parent;
        d.path = parentPath + "/" + d.name;
        const std::string path = d.path;
        // Whole paths are compared: with two roots "A" of which only the second has a child "B",
        // "/A/B" finds that child.
        paths_.emplace(path, index);  // the first object of a path wins

        // Set aside until the object is in the tree: components are written into its slot there,
        // and children must come after it to keep parents first.
        const json* components = nullptr;
        const json* children = nullptr;
        for (const auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "id") {
                const std::string id = need<std::string>(value, path, "id", "text");
                // The leading '/' is how target() tells a path from an id, so an id starting with
                // one could not be looked up.
                if (id.empty() || id[0] == '/') fail(path, "an id is a non-empty name not starting with '/'");
                if (!ids_.emplace(id, index).second) fail(path, "the id " + quoted(id) + " is used twice");
            } else if (key == "tag") {
                d.tag = need<std::string>(value, path, "tag", "text");
                if (d.tag.empty()) fail(path, "the tag is empty (objects without one are \"Untagged\")");
            } else if (key == "layer") {
                // The JSON type must be an integer, so 3.0 is refused too. The range is checked as
                // 64 bits before narrowing to int, so a large number cannot wrap into 0 to 31.
                if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                    value.get<std::int64_t>() > 31)
                    fail(path, "\"layer\" must be a whole number from 0 to 31, got " + value.dump());
                d.layer = value.get<int>();
            } else if (key == "active") {
                d.active = need<bool>(value, path, "active", "true or false");
            } else if (key == "transform") {
                readTransform(value, path, d);
            } else if (key == "components") {
                components = &value;
            } else if (key == "children") {
                children = &value;
            } else {
                fail(path, "unknown key " + quoted(key));
            }
        }
        // d is empty from here on; later steps use the index and the copied path.
        tree_.objects.push_back(std::move(d));
        if (components) readComponents(*components, index, path);
        if (children) {
            if (!children->is_array()) fail(path, "\"children\" must be a list");
            for (const json& child : *children)
                readObject(child, index, path, depth + 1);
        }
    }

    // Fills in d before it joins the tree. Keys left out keep the defaults of TreeObject.
    void readTransform(const json& j, const std::string& path, TreeObject& d) const {
        if (!j.is_object()) fail(path, "\"transform\" is written {...}");
        bool rotated = false;
        for (const auto& [key, value] : j.items()) {
            std::string error;
            auto as = [&, &key = key, &value = value](ValueKind kind) {  // clang 14 cannot capture bindings
                auto v = valueFromJson(value, ValueType{kind}, error);
                if (!v) fail(path, "transform." + key + ": " + error);
                return *v;
            };
            if (key == "localPosition") {
                d.position = as(ValueKind::Vec3).asVec3();
            } else if (key == "localScale") {
                d.scale = as(ValueKind::Vec3).asVec3();
            } else if (key == "localEulerAngles" || key == "localRotation") {
                // Both spellings write d.rotation, so with both present the later key would
                // silently win.
                if (rotated) fail(path, "the transform gives its rotation twice");
                rotated = true;
                if (key == "localEulerAngles") {
                    d.rotation = quatFromEuler(as(ValueKind::Vec3).asVec3());
                } else {
                    const glm::quat q = as(ValueKind::Quat).asQuat();
                    // The squared length is tested, so lengths under 1e-6 count as zero;
                    // normalising one would divide by almost nothing. Other lengths are fine: w =
                    // 2 with the rest 0 becomes w = 1.
                    if (glm::dot(q, q) < 1e-12f)
                        fail(path, "transform.localRotation: the quaternion is zero");
                    d.rotation = glm::normalize(q);
                }
            } else {
                fail(path, "unknown transform key " + quoted(key));
            }
        }
    }

    // The object must be in tree_.objects already. Components keep the order of the list, which
    // decides what target() finds first, and a class may appear more than once.
    void readComponents(const json& list, int index, const std::string& path) {
        if (!list.is_array()) fail(path, "\"components\" must be a list");
        for (const json& j : list) {
            if (!j.is_object()) fail(path, "a component is written {\"type\": ..., \"fields\": {...}}");
            auto type = j.find("type");
            if (type == j.end()) fail(path, "a component without \"type\"");
            const TypeInfo& info = componentClass(need<std::string>(*type, path, "type", "text"), path);
            // These references stay good for the loop body, because readField adds neither objects
            // nor components.
            TreeObject& d = tree_.objects[static_cast<std::size_t>(index)];
            TreeComponent& c = d.components.emplace_back();
            c.type = &info;
            c.hooks = Component::registeredHooks(info.cppType());
            const std::size_t slot = d.components.size() - 1;
            for (const auto& [key, value] : j.items()) {
                if (key == "type") continue;
                if (key != "fields") fail(path, info.name() + ": unknown key " + quoted(key));
                if (!value.is_object()) fail(path, info.name() + ": \"fields\" is written {...}");
                for (const auto& [name, v] : value.items())
                    readField(info, name, v, index, slot, path);
            }
        }
    }

    // Finds the class and makes sure it can be built by name later. Transform gets its own message
    // ahead of the isA check, since it is a Component as well and would not be stopped there.
    const TypeInfo& componentClass(const std::string& name, const std::string& path) const {
        const TypeInfo* info = registry_.find(name);
        if (!info) fail(path, "unknown component " + quoted(name));
        if (info == transformType_) fail(path, "every object has its Transform: set it with \"transform\"");
        if (!info->isA(*componentType_)) fail(path, quoted(name) + " is not a component");
        if (!info->canCreate())
            fail(path, quoted(name) + " cannot be made by name (abstract, or no default constructor)");
        return *info;
    }

    // Checks the field against the class, then either stores the converted value or queues the
    // reference for resolve().
    void readField(const TypeInfo& info, const std::string& name, const json& v, int index, std::size_t slot,
                   const std::string& path) {
        const FieldInfo* f = info.findField(name);
        if (!f) fail(path, info.name() + " has no field " + quoted(name));
        if (!f->writable()) fail(path, f->describe() + " is read-only");
        const ValueType& type = f->type();
        TreeComponent& c = tree_.objects[static_cast<std::size_t>(index)].components[slot];
        // References, single or in a list, cannot be converted yet: the object they name may not
        // have been read.
        if (type.kind == ValueKind::Object ||
            (type.kind == ValueKind::List && type.element == ValueKind::Object)) {
            // The list form is checked here, so resolve() can walk the value as an array. A null
            // is refused for a list, though single entries in it may be null.
            if (type.kind == ValueKind::List && !v.is_array())
                fail(path, f->describe() + ": expected a list of references ([...]), got " + v.dump());
            pending_.push_back({index, slot, f, &v});
            return;
        }
        std::string error;
        auto value = valueFromJson(v, type, error);
        if (!value) fail(path, f->describe() + ": " + error);
        c.values.push_back({f, std::move(*value)});
    }

    // Turns one queued field into a Reference on its component. A single reference becomes a list
    // of one target, with the list flag telling the two apart.
    void resolve(const Pending& p) {
        const TreeObject& d = tree_.objects[static_cast<std::size_t>(p.object)];
        const std::string where = d.path;
        const bool list = p.field->type().kind == ValueKind::List;
        TreeComponent::Reference ref{p.field, list, {}};
        if (list) {
            for (const json& entry : *p.value)
                ref.targets.push_back(target(entry, *p.field, where));
        } else {
            ref.targets.push_back(target(*p.value, *p.field, where));
        }
        tree_.objects[static_cast<std::size_t>(p.object)].components[p.component].references.push_back(
            std::move(ref));
    }

    // Finds the object by id or path, then the part of it that the field's class accepts. null
    // gives a default TreeRef.
    TreeRef target(const json& j, const FieldInfo& field, const std::string& path) const {
        const std::string what = field.describe() + ": ";
        if (j.is_null()) return {};
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
            fail(path, what + "a reference is written {\"ref\": \"id or /path\"} or null, got " + j.dump());
        const std::string name = j["ref"].get<std::string>();
        const json* component = nullptr;
        for (const auto& [key, value] : j.items()) {
            if (key == "component") {
                if (!value.is_string()) fail(path, what + "\"component\" names a class, got " + value.dump());
                component = &value;
            } else if (key != "ref") {
                fail(path, what + "unknown reference key " + quoted(key));
            }
        }
        // An empty name falls through to ids_, where it cannot match because empty ids are
        // refused.
        const auto& index = !name.empty() && name[0] == '/' ? paths_ : ids_;
        auto found = index.find(name);
        if (found == index.end()) fail(path, what + "unknown reference " + quoted(name));
        const int object = found->second;
        const TreeObject& o = tree_.objects[static_cast<std::size_t>(object)];

        // The class the field declares. It must be registered too, since fit is decided by isA.
        const TypeInfo* wanted = registry_.find(field.type().objectClass);
        if (!wanted) fail(path, what + "the class it refers to is not registered");
        const TypeInfo* named = nullptr;
        if (component) {
            named = registry_.find(component->get<std::string>());
            if (!named) fail(path, what + "unknown component " + quoted(component->get<std::string>()));
        }
        // The parts of the object in order: itself, its Transform, its components.
        auto typeOfPart = [&](int part) -> const TypeInfo* {
            if (part < 0) return gameObjectType_;
            if (part == 0) return transformType_;
            return o.components[static_cast<std::size_t>(part - 1)].type;
        };
        const int parts = static_cast<int>(o.components.size());
        // Part -1 is the object itself, 0 its Transform, and n its component n - 1. With two
        // components the search runs -1, 0, 1, 2. When a class is named it starts at 0, as the
        // object itself is not a component.
        for (int part = named ? 0 : -1; part <= parts; ++part) {
            const TypeInfo* t = typeOfPart(part);
            if (named && !t->isA(*named)) continue;
            // With a named class, the first match has to fit the field and the search goes no
            // further. Without one, parts that do not fit are passed over.
            if (!t->isA(*wanted)) {
                if (named)
                    fail(path, what + "the " + named->name() + " of " + quoted(o.path) + " does not fit it");
                continue;
            }
            return {object, part, {}};
        }
        if (named) fail(path, what + quoted(o.path) + " has no " + named->name());
        fail(path, what + quoted(o.path) + " has nothing it can refer to");
    }

    TypeRegistry& registry_;
    const TypeInfo* gameObjectType_ = nullptr;
    const TypeInfo* transformType_ = nullptr;
    const TypeInfo* componentType_ = nullptr;
    ObjectTree tree_;
    std::map<std::string, int> ids_;
    std::map<std::string, int> paths_;
    std::vector<Pending> pending_;
};

}  // namespace

// The reader lives for this call alone, while roots stays alive for the pointers it keeps into it.
ObjectTree readObjectTree(const json& roots, const std::string& source) {
    return TreeReader(source).read(roots);
}

}  // namespace eng
