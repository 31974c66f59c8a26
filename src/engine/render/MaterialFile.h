#pragma once
// Named materials: the material "materials/bowString" is the file materials/bowString.json of
// the data folder, read once through Resources and shared by every renderer that names it.
// The file holds the same fields a MeshRenderer writes, each optional:
//
//   {"shader": "Lit", "color": [0.9, 0.8, 0.6, 1], "mainTexture": "builtin/wood",
//    "mainTextureOffset": [0, 0], "mainTextureScale": [1, 4], "glossiness": 0.4,
//    "emissionColor": [0, 0, 0, 1], "transparent": false}

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/store/Resources.h"

namespace eng {

// "<name>.json".
std::string materialFilePath(std::string_view name);

// The material of that name, cached by `resources`. A missing file, an unknown key, a value of
// the wrong kind and a texture that cannot be had are a DataError naming the file and field.
std::shared_ptr<const Material> loadMaterial(std::string_view name,
                                             Resources& resources = Resources::shared());

// From JSON at hand; `source` names it in errors, textures come from `resources`.
Material materialFromJson(const nlohmann::json& json, const std::string& source, Resources& resources);

}  // namespace eng
