/*
 * Builds resource paths from asset names and asks the resource store whether something can be had
 * at them. The path functions only join strings and check nothing; AssetAvailable chooses both the
 * path and the resource type from the asset's kind, so a sprite is asked for as a texture, but
 * under its sprite path.
 */
#include "game/art/AssetPaths.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/store/Resources.h"
#include "game/resources/SpriteProvider.h"

namespace game {

std::string TemplatePath(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
}

std::string MaterialPath(std::string_view name) {
    return eng::materialFilePath(name);
}

std::string TexturePath(std::string_view name) {
    return std::string(name) + ".png";
}

std::string SpritePath(std::string_view name) {
    return SpriteProvider::spritePath(std::string(name));
}

bool AssetAvailable(eng::Resources& resources, const AssetReference& asset,
                    const std::function<bool(const std::string& name)>& fontAvailable) {
    switch (asset.kind) {
        case AssetKind::Template:
            return resources.available<eng::Template>(TemplatePath(asset.name));
        case AssetKind::Material:
            return resources.available<eng::Material>(MaterialPath(asset.name));
        case AssetKind::Texture:
            return resources.available<eng::Texture>(TexturePath(asset.name));
        case AssetKind::Sprite:
            return resources.available<eng::Texture>(SpritePath(asset.name));
        case AssetKind::Font:
            return !fontAvailable || fontAvailable(asset.name);
    }
    // Reached only by a kind that matches no case, which then counts as unavailable.
    return false;
}

}  // namespace game
