#pragma once
// Resources loaded by path from the resource root (the data folder), cached for the run and
// grouped by tag so a screen can drop its group at once. A template is the template file
// "<path>.json"; the other kinds are the file's bytes until the renderer and the mixer give
// them a shape of their own. A load that finds nothing is cached as none until unloaded.
// Unloading only drops the cache's hold; UnloadUnusedAssets returns what nobody holds.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace eng {
class Resources;
}

namespace game {

enum class VelaResourceType { Template = 0, Image = 1, Texture = 2, Material = 3, SoundClip = 4 };

struct VelaResource {
    VelaResourceType type = VelaResourceType::Template;
    std::string path;
    std::shared_ptr<const eng::Template> templ;              // kind Template
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the other kinds
};

using VelaResourcePtr = std::shared_ptr<const VelaResource>;

class VelaResources {
public:
    static VelaResourcePtr Load(const std::string& path, VelaResourceType type, const std::string& tag = {});
    // The cached entry when there is one, else a fresh load that is not cached.
    static VelaResourcePtr LoadTemporary(const std::string& path, VelaResourceType type);
    static void AddCache(const std::string& path, VelaResourcePtr resource, const std::string& tag = {});
    static void Unload(const std::string& path, bool removeInTagSetToo);
    static void UnloadTagSet(const std::string& tag);
    static void UnloadAllCache();
    // Frees the loaded files that nothing holds any more; how many.
    static std::size_t UnloadUnusedAssets();

    static bool IsCached(const std::string& path);
    // Where files are read from; the data folder unless a test says otherwise.
    static void UseResources(eng::Resources* resources) { root() = resources; }

private:
    static VelaResourcePtr read(const std::string& path, VelaResourceType type);
    static eng::Resources*& root();
    static std::map<std::string, VelaResourcePtr>& cache();
    static std::map<std::string, std::vector<std::string>>& tagCache();
};

// An authored reference to one resource.
class VelaResourceObject {
public:
    VelaResourceType type = VelaResourceType::Template;
    std::string assetPath;
    std::string path;

    VelaResourcePtr Load(const std::string& tag = {}) const { return VelaResources::Load(path, type, tag); }
    void Unload(bool removeInTagSetToo) const { VelaResources::Unload(path, removeInTagSetToo); }
};

}  // namespace game
