#include "game/resources/VelaResources.h"

#include <algorithm>
#include <exception>

#include "engine/store/Resources.h"

namespace game {

eng::Resources*& VelaResources::root() {
    static eng::Resources* resources = nullptr;
    return resources;
}

std::map<std::string, VelaResourcePtr>& VelaResources::cache() {
    static std::map<std::string, VelaResourcePtr> entries;
    return entries;
}

std::map<std::string, std::vector<std::string>>& VelaResources::tagCache() {
    static std::map<std::string, std::vector<std::string>> groups;
    return groups;
}

VelaResourcePtr VelaResources::read(const std::string& path, VelaResourceType type) {
    eng::Resources& files = root() ? *root() : eng::Resources::shared();
    auto made = std::make_shared<VelaResource>();
    made->type = type;
    made->path = path;
    if (type == VelaResourceType::Template) {
        try {
            made->templ = eng::Template::load(path + ".json", files);
        } catch (const std::exception&) {
            return nullptr;  // the resource cache has said what was wrong
        }
    } else {
        made->bytes = files.loadBytes(path);
        if (!made->bytes) return nullptr;
    }
    return made;
}

VelaResourcePtr VelaResources::Load(const std::string& path, VelaResourceType type, const std::string& tag) {
    auto found = cache().find(path);
    if (found == cache().end()) {
        AddCache(path, read(path, type), tag);
        found = cache().find(path);
    }
    return found->second;
}

VelaResourcePtr VelaResources::LoadTemporary(const std::string& path, VelaResourceType type) {
    auto found = cache().find(path);
    return found != cache().end() ? found->second : read(path, type);
}

void VelaResources::AddCache(const std::string& path, VelaResourcePtr resource, const std::string& tag) {
    cache()[path] = std::move(resource);
    if (!tag.empty()) tagCache()[tag].push_back(path);
}

void VelaResources::Unload(const std::string& path, bool removeInTagSetToo) {
    cache().erase(path);
    if (!removeInTagSetToo) return;
    for (auto& [tag, paths] : tagCache())
        paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

void VelaResources::UnloadTagSet(const std::string& tag) {
    auto group = tagCache().find(tag);
    if (group == tagCache().end()) return;
    for (const auto& path : group->second)
        cache().erase(path);
    group->second.clear();
}

void VelaResources::UnloadAllCache() {
    cache().clear();
    tagCache().clear();
}

std::size_t VelaResources::UnloadUnusedAssets() {
    return (root() ? *root() : eng::Resources::shared()).unloadUnusedAssets();
}

bool VelaResources::IsCached(const std::string& path) {
    return cache().count(path) != 0;
}

}  // namespace game
