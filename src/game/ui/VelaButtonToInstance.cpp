/*
 * Makes objects from templates when a button is pressed. A template is loaded from its path at the
 * press, or looked up by name in the template provider, and a failed load is logged instead of
 * thrown out of the press. One kind of button makes plain copies with start options; the other
 * takes a copy from a pool, then sets its place and scale.
 */
#include "game/ui/VelaButtonToInstance.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/TemplateProvider.h"

namespace game {

namespace {
// A template file, or null with the reason logged.
TemplatePtr loadTemplate(const std::string& path, const std::string& who) {
    // An exception from the load ends here, so callers have to expect null.
    try {
        return eng::Template::load(path);
    } catch (const std::exception& e) {
        eng::log::error(who + ": template " + path + " not made: " + e.what());
        return nullptr;
    }
}
}  // namespace

void VelaButtonToInstance::ButtonAct() {
    InstanceOptions options;
    options.parentTag = parentTag;
    if (!arg.empty()) options.arg = eng::Value(arg);
    // The two sources are independent: with a path and a name both set, one press asks for a copy
    // of each, with the same options.
    if (!templateObj.empty())
        TemplateProvider::InstanceTemplate(loadTemplate(templateObj, gameObject().name()), options);
    if (!templateName.empty()) {
        if (TemplateProvider* provider = TemplateProvider::Instance())
            provider->InstanceTemplate(templateName, options);
        else
            eng::log::error(gameObject().name() + ": no template provider to make " + templateName);
    }
}

// The first rule that applies wins: the set transform, then the button's own when there is no tag,
// then the tagged object's. The result is null only when a tag is set and no object carries it.
eng::Transform* VelaButtonToSpawn::parent() const {
    if (eng::Transform* set = parentTransform.get()) return set;
    if (parentTag.empty()) return &transform();
    eng::GameObject* tagged = eng::GameObject::FindWithTag(parentTag);
    return tagged ? &tagged->transform() : nullptr;
}

void VelaButtonToSpawn::ButtonAct() {
    TemplatePtr templ = loadTemplate(templateObj, gameObject().name());
    if (!templ) return;
    eng::Transform* under = parent();
    if (!under && !parentTag.empty())
        eng::log::warning(gameObject().name() + ": no object tagged \"" + parentTag +
                          "\"; spawned at the roots");
    // Only the parenting is dropped by dontBeChild. The parent found above still serves ParentPos
    // below, so a copy at the roots can stand at the parent's place.
    eng::Transform* made = PoolUtility::Spawn(poolName, templ, dontBeChild ? nullptr : under);
    if (!made) return;
    // With ParentPos and no parent found, neither branch runs and the copy stays where the pool
    // put it.
    if (positionType == SpawnPositionType::OwnerPos)
        made->setPosition(transform().position());
    else if (positionType == SpawnPositionType::ParentPos && under)
        made->setPosition(under->position());
    // Replaces whatever local scale the copy came with; under a parent scaled by 2 it still shows
    // at 2.
    made->setLocalScale(glm::vec3(1));
}

void describe(eng::TypeBuilder<VelaButtonToInstance>& t) {
    using B = VelaButtonToInstance;
    t.name("VelaButtonToInstance").base<VelaButtonToAction>();
    t.field("templateObj", &B::templateObj);
    t.field("templateName", &B::templateName);
    t.field("arg", &B::arg);
    t.field("parentTag", &B::parentTag);
}

void describe(eng::TypeBuilder<VelaButtonToSpawn>& t) {
    using B = VelaButtonToSpawn;
    t.name("VelaButtonToSpawn").base<VelaButtonToAction>();
    t.field("poolName", &B::poolName);
    t.field("templateObj", &B::templateObj);
    t.field("parentTransform", &B::parentTransform);
    t.field("parentTag", &B::parentTag);
    t.field("positionType", &B::positionType);
    t.field("dontBeChild", &B::dontBeChild);
}

}  // namespace game
