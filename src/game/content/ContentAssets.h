#pragma once
// The assets the content names: templates, materials, textures, sprites and fonts. They are
// kept as names in the records and resolved through the resource cache when shown; this list
// lets the validator check them once the resources exist.

#include <functional>
#include <string>
#include <vector>

#include "game/content/ContentFolder.h"
#include "game/content/ContentProblems.h"

namespace game {

enum class AssetKind { Template, Material, Texture, Sprite, Font };

std::string_view AssetKindName(AssetKind kind);

struct AssetReference {
    AssetKind kind;
    std::string name;
    std::string file;  // where it is named, for reports
    std::string record;
    std::string field;
};

// Every asset name of the content, in file order, plus the option icons the code names.
std::vector<AssetReference> ListAssets(const ContentFolder& content);

namespace check {

// Every item names the models and materials its type is shown with.
void AssetFields(const ContentFolder& content, ContentProblems& problems);
// Reports every listed asset that `exists` does not find.
void AssetsExist(const ContentFolder& content, const std::function<bool(const AssetReference&)>& exists,
                 ContentProblems& problems);

}  // namespace check

}  // namespace game
