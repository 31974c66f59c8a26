// Copying a live object: the tree is read into an ObjectTree through the registry's fields,
// with references inside it turned into tree references, then built like a template.

#include "engine/scene/Instantiate.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTree.h"

namespace eng {

std::string cloneName(std::string_view name) {
    std::string copy(name);
    copy += kCloneSuffix;
    return copy;
}

namespace {

class Capture {
public:
    explicit Capture(const GameObject& root) { tree_.source = "copy of '" + root.name() + "'"; }

    ObjectTree take(const GameObject& root) {
        collect(root, -1, "");
        // Reading starts only after the whole tree is collected, so a reference to an object
        // further down already has its index. The tree is moved out, so take works once per
        // Capture.
        for (std::size_t i = 0; i < originals_.size(); ++i)
            readComponents(*originals_[i], tree_.objects[i]);
        return std::move(tree_);
    }

private:
    void collect(const GameObject& o, int parent, const std::string& parentPath) {
        const int index = static_cast<int>(originals_.size());
        originals_.push_back(&o);
        // Every component, the Transform at 0 included, is entered under its object's index and
        // its own; the object itself gets -1. For the second object collected, its first added
        // component is {1, 1} and the object {1, -1}.
        for (std::size_t k = 0; k < o.componentCount(); ++k)
            where_[&o.componentAt(k)] = {index, static_cast<int>(k)};
        where_[&o] = {index, -1};

        // Parents are added before their children, one entry per original, so originals_ and
        // tree_.objects share the same indices.
        TreeObject& d = tree_.objects.emplace_back();
        d.name = o.name();
        d.tag = o.tag();
        d.layer = o.layer();
        d.active = o.activeSelf();
        d.parent = parent;
        d.path = parentPath + "/" + o.name();
        const Transform& t = o.transform();
        d.position = t.localPosition();
        d.rotation = t.localRotation();
        d.scale = t.localScale();
        const std::string path = d.path;  // d moves as the vector grows
        for (std::size_t i = 0; i < t.childCount(); ++i)
            collect(t.GetChild(i).gameObject(), index, path);
    }

    void readComponents(const GameObject& o, TreeObject& d) {
        // Starts at 1 because component 0 is the Transform, whose placement collect has already
        // copied.
        for (std::size_t k = 1; k < o.componentCount(); ++k) {
            const Component& c = o.componentAt(k);
            const TypeInfo& type = c.typeInfo();
            // When the type information names another class than the real one, a copy made from it
            // would be of the wrong class and lose fields, so the copy is refused.
            if (type.cppType() != std::type_index(typeid(c)))
                fail(d, "component " + std::to_string(k) +
                            " is of a class that is not registered (it reads as " + type.name() +
                            "), so it cannot be copied");
            if (!type.canCreate()) fail(d, type.name() + " cannot be made by name, so it cannot be copied");
            TreeComponent& copy = d.components.emplace_back();
            copy.type = &type;
            copy.hooks = Component::registeredHooks(typeid(c));
            for (const FieldInfo* f : type.fields()) {
                // A field that is not stored or cannot be written is left out, and the copy keeps
                // whatever its construction gives it.
                if (!f->stored() || !f->writable()) continue;
                CallResult value = f->get(c);
                if (!value) fail(d, value.error());
                read(*f, value.value(), copy);
            }
        }
    }

    void read(const FieldInfo& field, const Value& value, TreeComponent& into) {
        if (value.kind() == ValueKind::Object) {
            into.references.push_back({&field, false, {refOf(value)}});
            return;
        }
        if (value.kind() == ValueKind::List) {
            const Value::List& list = value.asList();
            bool objects = false;
            // One object entry is enough to make the whole list a reference list; its other
            // entries go through refOf unchanged, so order and length are kept. An empty list is
            // stored as a plain value.
            for (const Value& v : list)
                objects = objects || v.kind() == ValueKind::Object;
            if (objects) {
                TreeComponent::Reference ref{&field, true, {}};
                for (const Value& v : list)
                    ref.targets.push_back(refOf(v));
                into.references.push_back(std::move(ref));
                return;
            }
        }
        into.values.push_back({&field, value});
    }

    // Inside the tree: its copy; anything else stays as it is.
    TreeRef refOf(const Value& v) const {
        if (v.kind() == ValueKind::Object) {
            // An empty reference is never found here, since where_ holds only addresses of live
            // originals, and so passes through as it is.
            if (auto it = where_.find(v.asObject().get()); it != where_.end())
                return {it->second.first, it->second.second, {}};
        }
        return {-1, -1, v};
    }

    [[noreturn]] void fail(const TreeObject& d, const std::string& what) const {
        throw std::invalid_argument("Instantiate: " + tree_.source + ": " + d.path + ": " + what);
    }

    ObjectTree tree_;
    std::vector<const GameObject*> originals_;
    std::unordered_map<const Object*, std::pair<int, int>> where_;
};

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    // The tree is complete before anything is built, so a failed capture leaves the scene
    // untouched, and a parent inside the original cannot make the copy contain itself.
    ObjectTree tree = Capture(original).take(original);
    return *tree.build(parent, true);
}

}  // namespace eng
