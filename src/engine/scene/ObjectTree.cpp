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

Value resolve(const TreeRef& r, const std::vector<GameObject*>& made) {
    if (r.object < 0) return r.keep;
    return Value(Ref<Object>(&partOf(*made[static_cast<std::size_t>(r.object)], r.part)));
}

// Makes the objects, dormant: each root is inactive until the whole tree is done.
void makeObjects(const ObjectTree& tree, Transform* parent, bool asClone, std::vector<GameObject*>& made) {
    for (const TreeObject& d : tree.objects) {
        GameObject* o;
        if (d.parent < 0) {
            std::string name = asClone ? cloneName(d.name) : d.name;
            o = parent ? &GameObject::Create(std::move(name), *parent) : &GameObject::Create(std::move(name));
            o->SetActive(false);
        } else {
            o = &GameObject::Create(d.name, made[static_cast<std::size_t>(d.parent)]->transform());
            if (!d.active) o->SetActive(false);
        }
        made.push_back(o);
        if (d.tag != o->tag()) o->setTag(d.tag);
        o->setLayer(d.layer);
        Transform& t = o->transform();
        t.setLocalPosition(d.position);
        t.setLocalRotation(d.rotation);
        t.setLocalScale(d.scale);
        for (const TreeComponent& c : d.components) {
            std::unique_ptr<Object> instance = c.type->create();
            auto* component = dynamic_cast<Component*>(instance.get());
            if (!component)
                throw DataError(tree.source + ": " + d.path + ": " + c.type->name() + " is not a component");
            instance.release();
            o->AddComponent(std::unique_ptr<Component>(component), c.hooks);
        }
    }
}

void setFields(const ObjectTree& tree, const std::vector<GameObject*>& made) {
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        const TreeObject& d = tree.objects[i];
        for (std::size_t k = 0; k < d.components.size(); ++k) {
            const TreeComponent& c = d.components[k];
            Component& target = made[i]->componentAt(k + 1);
            auto apply = [&](const FieldInfo& field, const Value& value) {
                CallResult r = field.set(target, value);
                if (!r) throw DataError(tree.source + ": " + d.path + ": " + r.error());
            };
            for (const auto& s : c.values)
                apply(*s.field, s.value);
            for (const auto& ref : c.references) {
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

std::vector<GameObject*> ObjectTree::build(Transform* parent, bool asClone) const {
    std::vector<GameObject*> made;
    made.reserve(objects.size());
    try {
        makeObjects(*this, parent, asClone, made);
        setFields(*this, made);
    } catch (...) {
        World& world = Engine::current().world();
        for (std::size_t i = 0; i < made.size(); ++i)
            if (objects[i].parent < 0) world.discard(*made[i]);
        throw;
    }
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].parent >= 0) continue;
        roots.push_back(made[i]);
        made[i]->SetActive(objects[i].active);
    }
    return roots;
}

}  // namespace eng
