#pragma once
// The catalogue of named resources, merged from every scene: each provider adds its authored
// entries at creation unless the catalogue has that name already (the first one wins). The
// primary provider of the start scene becomes the instance; every other one removes itself
// once its entries are in, so later scenes only extend the catalogue. Loads by name go through
// the resource cache with the entry's path and tag; a name the catalogue lacks is logged.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/resources/TemplateProvider.h"
#include "game/resources/VelaResources.h"

namespace game {

// One catalogue entry. `assetPath` is the editor's path, kept for reports only.
struct ResourceEntity {
    std::string name;
    std::string assetPath;
    std::string path;
    VelaResourceType type = VelaResourceType::Template;
    std::string tag;
    bool isTemporary = false;  // loaded without caching
};

class VelaResourceProvider : public eng::Component {
public:
    static eng::Ref<VelaResourceProvider> instance;
    static VelaResourceProvider* Instance() { return instance.get(); }

    bool isPrimary = false;
    std::vector<ResourceEntity> resourcesList;

    static const std::vector<ResourceEntity>& preparedList() { return list(); }
    static const std::map<std::string, ResourceEntity>& preparedDict() { return dict(); }
    // The entry of that name, or null.
    static const ResourceEntity* Find(const std::string& name);

    // Templates, images, textures and materials; null for a sound entry and for a name the
    // catalogue lacks (logged).
    static VelaResourcePtr Load(const std::string& name);
    static void Unload(const std::string& name);
    static void UnloadTagSet(const std::string& tag);
    // Loads every entry of the group; nothing for an empty tag. How many were found.
    static int PreloadResources(const std::string& tag);

    static eng::GameObject* InstanceTemplate(const std::string& name, const InstanceOptions& options = {});

    // Forgets the whole catalogue; for a fresh run.
    static void Reset();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static std::vector<ResourceEntity>& list();
    static std::map<std::string, ResourceEntity>& dict();
};

void describe(eng::TypeBuilder<ResourceEntity>& t);
void describe(eng::TypeBuilder<VelaResourceProvider>& t);

}  // namespace game
