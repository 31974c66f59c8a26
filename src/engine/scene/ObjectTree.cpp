/*
 * Turns a description into live objects in two passes. makeObjects creates each object with its
 * components while the roots stay inactive; setFields then writes values and references, which may
 * point at objects later in the list because all of them exist by then. The list of made objects
 * runs parallel to tree.objects, so an index in the description finds the live object. build runs
 * both passes, discards the roots if either throws, and otherwise switches the roots on last.
 */
#include "engine/scene/ObjectTree.h"

#include <memory>

#include "engine/base/Errors.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace eng {

namespace {

Object& partOf(GameObject& o, int part) {
    if (part < 0) return o;
    return o.componentAt(static_cast<std::size_t>(part));
}

// A negative object index returns the stored value unchanged; any other index must lie within
// made, as it is not checked here.
Value resolve(const TreeRef& r, const std::vector<GameObject*>& made) {
    if (r.object < 0) return r.keep;
    return Value(Ref<Object>(&partOf(*made[static_cast<std::size_t>(r.object)], r.part)));
}

// Makes the objects, dormant: each root is inactive until the whole tree is done.
void makeObjects(const ObjectTree& tree, Transform* parent, bool asClone, std::vector<GameObject*>& made) {
    World& world = Engine::current().world();
    made.reserve(tree.objects.size());
    // A child looks its parent up in made, so parents must come first: an object with parent 0
    // reads made[0].
    for (const TreeObject& d : tree.objects) {
        GameObject* o;
        if (d.parent < 0)
            o = &world.createObject(asClone ? cloneName(d.name) : d.name, parent, false);
        else
            o = &world.createObject(d.name, &made[static_cast<std::size_t>(d.parent)]->transform(), d.active);
        // Listed before the setters and AddComponent run, so that if one of them throws, build
        // still finds this object to clean up.
        made.push_back(o);
        // Only what differs from a new object's defaults: copies are made in bulk.
        if (d.tag != o->tag()) o->setTag(d.tag);
        if (d.layer != 0) o->setLayer(d.layer);
        Transform& t = o->transform();
        if (d.position != glm::vec3(0)) t.setLocalPosition(d.position);
        if (d.rotation != glm::quat(1, 0, 0, 0)) t.setLocalRotation(d.rotation);
        if (d.scale != glm::vec3(1)) t.setLocalScale(d.scale);
        for (const TreeComponent& c : d.components) {
            // The reader and the copier took only component classes.
            std::unique_ptr<Component> component(static_cast<Component*>(c.type->create().release()));
            o->AddComponent(std::move(component), c.hooks);
        }
    }
}

void setFields(const ObjectTree& tree, const std::vector<GameObject*>& made) {
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        const TreeObject& d = tree.objects[i];
        for (std::size_t k = 0; k < d.components.size(); ++k) {
            const TreeComponent& c = d.components[k];
            // Slot 0 is the Transform, so entry 0 of d.components is componentAt(1). This relies
            // on makeObjects adding components in description order.
            Component& target = made[i]->componentAt(k + 1);
            auto apply = [&](const FieldInfo& field, const Value& value) {
                CallResult r = field.set(target, value);
                if (!r) throw DataError(tree.source + ": " + d.path + ": " + r.error());
            };
            for (const auto& s : c.values)
                apply(*s.field, s.value);
            for (const auto& ref : c.references) {
                // A single reference needs at least one target, since front() is read unchecked; a
                // list may have none and then sets an empty list.
                if (!ref.list) {
                    apply(*ref.field, resolve(ref.targets.front(), made));
                    continue;
                }
                Value::List list;
                list.reserve(ref.targets.size());
                for (const TreeRef& r : ref.targets)
                    list.push_back(resolve(r, made));
                apply(*ref.field, Value(std::move(list)));
            }
        }
    }
}

}  // namespace

GameObject* ObjectTree::build(Transform* parent, bool asClone) const {
    World& world = Engine::current().world();
    World::Scratch scratch(world);
    std::vector<GameObject*>& made = scratch.list;
    try {
        makeObjects(*this, parent, asClone, made);
        setFields(*this, made);
    } catch (...) {
        // made can be shorter than objects when creation stopped halfway, so the loop is bounded
        // by made.
        for (std::size_t i = 0; i < made.size(); ++i)
            if (objects[i].parent < 0) world.discard(*made[i]);
        throw;
    }
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].parent < 0) made[i]->SetActive(objects[i].active);
    return made.empty() ? nullptr : made.front();
}

}  // namespace eng
