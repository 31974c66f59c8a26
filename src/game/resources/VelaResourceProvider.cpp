/*
 * Maps authored names to paths, kinds and tags, and leaves reading and caching to VelaResources.
 * The list and the map are static and filled together in onCreate, so they hold the same entries
 * and outlive the provider that brought them. Lookups by name go through Find, while
 * PreloadResources walks the list in the order the entries came. InstanceTemplate loads an entry
 * and hands its template to TemplateProvider.
 */
#include "game/resources/VelaResourceProvider.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/RecordListField.h"

namespace game {

eng::Ref<VelaResourceProvider> VelaResourceProvider::instance;

std::vector<ResourceEntity>& VelaResourceProvider::list() {
    static std::vector<ResourceEntity> entries;
    return entries;
}

std::map<std::string, ResourceEntity>& VelaResourceProvider::dict() {
    static std::map<std::string, ResourceEntity> byName;
    return byName;
}

void VelaResourceProvider::Reset() {
    list().clear();
    dict().clear();
}

void VelaResourceProvider::onCreate() {
    for (const auto& entry : resourcesList) {
        // Checking the map keeps both stores in step: with "a" listed twice, the second entry goes
        // into neither.
        if (entry.name.empty() || dict().count(entry.name)) continue;
        list().push_back(entry);
        dict().emplace(entry.name, entry);
    }
    if (!instance && isPrimary) {
        instance = this;
        return;
    }
    // Its entries are in; only the component goes, whatever else the object carries stays.
    eng::Destroy(this);
}

void VelaResourceProvider::onDestroy() {
    // Providers that removed themselves end here too and must leave the instance alone.
    if (instance.get() == this) instance.reset();
}

// The pointer goes into the map, whose nodes stay put as entries are added; Reset makes it
// invalid.
const ResourceEntity* VelaResourceProvider::Find(const std::string& name) {
    auto found = dict().find(name);
    return found == dict().end() ? nullptr : &found->second;
}

namespace {

const ResourceEntity* entryOrLog(const std::string& name) {
    const ResourceEntity* entry = VelaResourceProvider::Find(name);
    if (!entry) eng::log::error("resources: \"" + name + "\" is not in the catalogue");
    return entry;
}

}  // namespace

VelaResourcePtr VelaResourceProvider::Load(const std::string& name) {
    const ResourceEntity* entry = entryOrLog(name);
    // A sound entry gives null without a log line, unlike an unknown name.
    if (!entry || entry->type == VelaResourceType::SoundClip) return nullptr;
    return entry->isTemporary ? VelaResources::LoadTemporary(entry->path, entry->type)
                              : VelaResources::Load(entry->path, entry->type, entry->tag);
}

void VelaResourceProvider::Unload(const std::string& name) {
    // The path of a tagged entry is also taken out of the tag groups; for an untagged one they are
    // not searched.
    if (const ResourceEntity* entry = entryOrLog(name))
        VelaResources::Unload(entry->path, !entry->tag.empty());
}

void VelaResourceProvider::UnloadTagSet(const std::string& tag) {
    VelaResources::UnloadTagSet(tag);
}

int VelaResourceProvider::PreloadResources(const std::string& tag) {
    if (tag.empty()) return 0;
    int found = 0;
    // Counts what loaded: a group of three images with one file missing gives 2. Temporary entries
    // are read and counted but not kept in the cache.
    for (const auto& entry : list())
        if (entry.tag == tag && Load(entry.name)) ++found;
    return found;
}

eng::GameObject* VelaResourceProvider::InstanceTemplate(const std::string& name, const InstanceOptions& options) {
    VelaResourcePtr loaded = Load(name);
    // A failed load goes on as a null template; this branch is for a resource of another kind.
    if (loaded && !loaded->templ) {
        eng::log::error("resources: \"" + name + "\" is not a template");
        return nullptr;
    }
    return TemplateProvider::InstanceTemplate(loaded ? loaded->templ : nullptr, options);
}

void describe(eng::TypeBuilder<ResourceEntity>& t) {
    t.name("ResourceEntity");
    t.field("name", &ResourceEntity::name);
    t.field("assetPath", &ResourceEntity::assetPath);
    t.field("path", &ResourceEntity::path);
    t.field("type", &ResourceEntity::type);
    t.field("tag", &ResourceEntity::tag);
    t.field("isTemporary", &ResourceEntity::isTemporary);
}

void describe(eng::TypeBuilder<VelaResourceProvider>& t) {
    using P = VelaResourceProvider;
    t.name("VelaResourceProvider");
    t.field("isPrimary", &P::isPrimary);
    RecordListField(t, "resourcesList", &P::resourcesList);
    t.method("Instance", &P::Instance);
    t.method("PreloadResources", &P::PreloadResources);
    t.method("UnloadTagSet", &P::UnloadTagSet);
    t.method("Unload", &P::Unload);
}

}  // namespace game
