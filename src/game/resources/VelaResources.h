#pragma once
// Resources loaded by path from the resource root (the data folder), cached for the run and
// grouped by tag so a screen can drop its group at once. Paths carry no extension: a template
// is "<path>.json", an image or a texture "<path>.png", a material the material file
// "<path>.json", a sound clip "<path>.wav"; stand-ins provided for those paths count as files.
// A load that finds nothing is logged and cached as none until unloaded. Unloading only drops
// the cache's hold; UnloadUnusedAssets returns what nobody holds.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "game/resources/SpriteProvider.h"

namespace eng {
class AudioClip;
class Resources;
}  // namespace eng

namespace game {

enum class VelaResourceType { Template = 0, Image = 1, Texture = 2, Material = 3, SoundClip = 4 };

// One loaded resource; only the member of its kind is set (an image sets its texture too).
struct VelaResource {
    VelaResourceType type = VelaResourceType::Template;
    std::string path;
    std::shared_ptr<const eng::Template> templ;
    SpritePtr sprite;
    std::shared_ptr<const eng::Texture> texture;
    std::shared_ptr<const eng::Material> material;
    std::shared_ptr<const eng::AudioClip> clip;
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
    static eng::Resources& files();

private:
    static VelaResourcePtr read(const std::string& path, VelaResourceType type);
    static eng::Resources*& root();
    static std::map<std::string, VelaResourcePtr>& cache();
    static std::map<std::string, std::vector<std::string>>& tagCache();
};

}  // namespace game
