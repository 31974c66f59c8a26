/*
 * Keeps resources in one cache keyed by path alone, with a second map listing the paths of each
 * tag. Load looks in the cache and otherwise goes through read and fill, then stores the outcome
 * with AddCache; LoadTemporary goes the same way without storing. A read that fails ends as a
 * logged error and a null pointer. The maps are function statics, built at first use and shared by
 * all callers.
 */
#include "game/resources/VelaResources.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/render/MaterialFile.h"
#include "engine/store/Resources.h"

namespace game {

// Returns the pointer by reference so that it can be set; while it is null, files falls back to
// the shared store.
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

eng::Resources& VelaResources::files() {
    return root() ? *root() : eng::Resources::shared();
}

namespace {

const char* kindName(VelaResourceType type) {
    switch (type) {
        case VelaResourceType::Template: return "template";
        case VelaResourceType::Image: return "image";
        case VelaResourceType::Texture: return "texture";
        case VelaResourceType::Material: return "material";
        case VelaResourceType::SoundClip: return "sound clip";
    }
    return "resource";
}

// Fills the member of the resource's kind; throws (or leaves it empty) when nothing is found.
void fill(VelaResource& made, eng::Resources& files) {
    const std::string& path = made.path;
    switch (made.type) {
        case VelaResourceType::Template:
            made.templ = eng::Template::load(path + ".json", files);
            break;
        case VelaResourceType::Image:
            made.texture = eng::Texture::get(path + ".png", files);
            // The sprite is made even when the texture is empty, so read tests the texture and not
            // the sprite. For "ui/coin" the name is "coin" and the file "ui/coin.png".
            made.sprite = std::make_shared<Sprite>(
                Sprite{std::filesystem::path(path).filename().string(), path + ".png", made.texture});
            break;
        case VelaResourceType::Texture:
            made.texture = eng::Texture::get(path + ".png", files);
            break;
        case VelaResourceType::Material:
            made.material = eng::loadMaterial(path, files);
            break;
        case VelaResourceType::SoundClip:
            made.clip = files.load<eng::AudioClip>(path + ".wav", [&](std::string bytes) {
                return *eng::AudioClip::FromWav(bytes, std::filesystem::path(path).filename().string());
            });
            break;
    }
}

}  // namespace

VelaResourcePtr VelaResources::read(const std::string& path, VelaResourceType type) {
    auto made = std::make_shared<VelaResource>();
    made->type = type;
    made->path = path;
    try {
        fill(*made, files());
    } catch (const std::exception& e) {
        eng::log::error("resources: no " + std::string(kindName(type)) + " \"" + path + "\": " + e.what());
        return nullptr;
    }
    // Covers a loader that reports a miss with an empty result instead of an exception.
    if (!made->templ && !made->texture && !made->material && !made->clip) {
        eng::log::error("resources: no " + std::string(kindName(type)) + " \"" + path + "\"");
        return nullptr;
    }
    return made;
}

VelaResourcePtr VelaResources::Load(const std::string& path, VelaResourceType type, const std::string& tag) {
    auto found = cache().find(path);
    // A null from a failed read is stored as well, so a missing file is not tried again until its
    // entry is dropped. On a hit the type and tag are ignored: a path cached as an image comes
    // back as that image when asked for as a texture, and joins no new group.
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
    // A path added twice under one tag is listed twice; Unload with its flag set removes both.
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
    // A path that sits in two groups leaves the cache when either is unloaded, though the other
    // still lists it.
    for (const auto& path : group->second)
        cache().erase(path);
    group->second.clear();
}

void VelaResources::UnloadAllCache() {
    cache().clear();
    tagCache().clear();
}

std::size_t VelaResources::UnloadUnusedAssets() {
    // Acts on the file store; the entries in cache stay.
    return files().unloadUnusedAssets();
}

bool VelaResources::IsCached(const std::string& path) {
    // True for a stored null too.
    return cache().count(path) != 0;
}

}  // namespace game
