#pragma once
// Authored references to resources: one resource of a kind by path, and the sprite references
// that name an image by its editor path ("data/sprites/goldBig.png" is the resource
// "sprites/goldBig").

#include <optional>
#include <string>

#include "engine/base/Protected.h"
#include "engine/reflect/Object.h"
#include "game/resources/VelaResourceAsync.h"
#include "game/resources/VelaResources.h"

namespace game {

class VelaResourceObject {
public:
    VelaResourceType type = VelaResourceType::Template;
    std::string assetPath;
    std::string path;

    VelaResourcePtr Load(const std::string& tag = {}) const { return VelaResources::Load(path, type, tag); }
    void LoadAsync(ResourceCallback callback, const std::string& tag = {}) const {
        VelaResourceAsync::LoadAsync(path, type, std::move(callback), tag);
    }
    void Unload(bool removeInTagSetToo) const { VelaResources::Unload(path, removeInTagSetToo); }
};

// The folder every editor path of a resource starts with.
inline constexpr const char* kResourceRootFolder = "data/";

struct SSprite {
    std::string spriteAssetPath;

    // The resource path: the editor path without the root folder and ".png"; nullopt for an
    // empty asset path.
    std::optional<std::string> Path() const;
    // The image read from the resource root, not cached; null when there is none (logged).
    SpritePtr GetSprite() const;
};

struct SSpritedName : SSprite {
    std::string spriteName;
};

struct SSpritedNameVal : SSpritedName {
    eng::Protected<int> val{0};

    SSpritedName GetSSpritedName() const { return {{spriteAssetPath}, spriteName}; }
};

void describe(eng::TypeBuilder<VelaResourceObject>& t);
void describe(eng::TypeBuilder<SSprite>& t);
void describe(eng::TypeBuilder<SSpritedName>& t);
void describe(eng::TypeBuilder<SSpritedNameVal>& t);

}  // namespace game
