/*
 * Finds templates by name and makes placed copies of them. The by-name forms look the template up
 * with GetTemplateObject and end in the static InstanceTemplate, which does the parenting,
 * placement and start-up; Spawn uses the same lookup but leaves the making to PoolUtility. The
 * provider that claims the instance installs itself as template and pool spawner, and on its
 * destruction passes on whichever of these roles it still holds.
 */
#include "game/resources/TemplateProvider.h"

#include <exception>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Resources.h"
#include "game/core/VelaUtility.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/SceneSingleton.h"
#include "game/resources/VelaObjectHooks.h"

namespace game {

eng::Ref<TemplateProvider> TemplateProvider::instance;

void TemplateProvider::onCreate() {
    // A refused duplicate must not take over the spawner roles from the live provider.
    if (!claimSceneInstance(instance, this)) return;
    TemplateSpawner::install(this);
    PoolSpawner::install(this);
    for (const auto& path : templateObject)
        if (auto templ = loadFile(path)) listed_.push_back(std::move(templ));
}

void TemplateProvider::onDestroy() {
    // Read before the release, which changes the instance.
    const bool wasInstance = instance.get() == this;
    TemplateProvider* next = releaseSceneInstance(instance, this);
    if (!wasInstance) return;
    // The two roles are checked separately, so a spawner installed by someone else stays. next is
    // null when no provider is left to take over.
    if (TemplateSpawner::current() == this) TemplateSpawner::install(next);
    if (PoolSpawner::current() == this) PoolSpawner::install(next);
}

eng::Resources& TemplateProvider::resources() const {
    return resources_ ? *resources_ : eng::Resources::shared();
}

// Turns a failed load into null, so callers need not handle exceptions.
TemplatePtr TemplateProvider::loadFile(const std::string& path) {
    try {
        return eng::Template::load(path, resources());
    } catch (const std::exception&) {
        return nullptr;  // the resource cache has said what was wrong
    }
}

std::vector<TemplatePtr> TemplateProvider::GetTemplateObjects(const std::string& name) {
    std::vector<TemplatePtr> out;
    if (name.empty()) return out;
    for (const auto& templ : listed_)
        if (templ->name() == name) out.push_back(templ);
    // A single listed match keeps the file from being tried. The file's template is taken whatever
    // its root object is called, and is not added to the list.
    if (out.empty())
        if (auto templ = loadFile("templates/" + name + ".json")) out.push_back(std::move(templ));
    return out;
}

TemplatePtr TemplateProvider::GetTemplateObject(const std::string& name) {
    auto all = GetTemplateObjects(name);
    return all.empty() ? nullptr : all.front();
}

eng::GameObject* TemplateProvider::InstanceTemplate(const TemplatePtr& templ,
                                                    const InstanceOptions& options) {
    if (!templ) return nullptr;
    eng::GameObject* parent = options.parent;
    // A parent given as an object wins over the tag.
    if (!parent && !options.parentTag.empty()) parent = eng::GameObject::FindWithTag(options.parentTag);
    eng::GameObject& copy = templ->Instantiate();
    // Under a parent, a missing position means the parent's origin, and the given rotation is then
    // ignored too. Without a parent and a position, the copy stays as Instantiate placed it.
    if (parent)
        VelaUtility::setToChild(copy, parent, options.position.value_or(glm::vec3(0)),
                                options.position ? options.rotation : glm::quat(1, 0, 0, 0), glm::vec3(1));
    else if (options.position) {
        copy.transform().setPosition(*options.position);
        copy.transform().setRotation(options.rotation);
    }
    // Runs after placement, so Startup already sees the copy where it belongs. A copy without
    // hooks drops the argument, and without an argument Startup is not called here.
    if (options.arg)
        if (auto* hooks = VelaObjectHooks::of(copy)) hooks->Startup(*options.arg);
    return &copy;
}

eng::GameObject* TemplateProvider::InstanceTemplate(const std::string& name, const InstanceOptions& options) {
    return InstanceTemplate(GetTemplateObject(name), options);
}

eng::GameObject* TemplateProvider::InstanceTemplateUnder(const std::string& name,
                                                         const std::string& parentTag) {
    InstanceOptions options;
    options.parentTag = parentTag;
    return InstanceTemplate(name, options);
}

eng::GameObject* TemplateProvider::InstanceTemplate(const std::string& templateName,
                                                    const std::string& parentTag) {
    return InstanceTemplateUnder(templateName, parentTag);
}

eng::GameObject* TemplateProvider::Spawn(const std::string& poolName, const std::string& templateName,
                                         eng::Transform* parent) {
    // An unknown name passes a null template on to the pool.
    eng::Transform* made = PoolUtility::Spawn(poolName, GetTemplateObject(templateName), parent);
    return made ? &made->gameObject() : nullptr;
}

void describe(eng::TypeBuilder<TemplateProvider>& t) {
    using P = TemplateProvider;
    t.name("TemplateProvider");
    t.field("templateObject", &P::templateObject);
    t.method("Instance", &P::Instance);
    // Registered through the separately named form, which has no overloads to choose between.
    t.method("InstanceTemplate", &P::InstanceTemplateUnder);
}

}  // namespace game
