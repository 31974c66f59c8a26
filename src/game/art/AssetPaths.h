#pragma once
// Where each asset name of the content lives among the resources: template "items/bw01" is
// templates/items/bw01.json, material "materials/bs01" is materials/bs01.json, texture
// "lightmaps/bg01" is lightmaps/bg01.png and sprite "item-bw01" is sprites/item-bw01.png. A
// file at that path, or a stand-in provided there, makes the asset available.

#include <functional>
#include <string>
#include <string_view>

#include "game/content/ContentAssets.h"

namespace eng {
class Resources;
}

namespace game {

std::string TemplatePath(std::string_view name);
std::string MaterialPath(std::string_view name);
std::string TexturePath(std::string_view name);
std::string SpritePath(std::string_view name);

// Whether `resources` can give the asset, without loading it. Fonts belong to the text
// renderer: they are answered by `fontAvailable`, and pass when none is given.
bool AssetAvailable(eng::Resources& resources, const AssetReference& asset,
                    const std::function<bool(const std::string& name)>& fontAvailable = nullptr);

}  // namespace game
