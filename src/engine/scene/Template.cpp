/*
 * Reads one JSON object as a tree with a single root and builds copies of it on demand.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeReader.h"

namespace eng {

std::shared_ptr<const Template> Template::load(std::string_view path, Resources& resources) {
    return loadDataFile<Template>(resources, path, fromJson);
}

Template Template::fromJson(const nlohmann::json& json, const std::string& source) {
    if (!json.is_object()) throw DataError(source + ": a template is one object {...}");
    // The tree reader takes a list of roots, so the object is wrapped in an array of one; name()
    // relies on that first root.
    return Template(readObjectTree(nlohmann::json::array({json}), source));
}

GameObject& Template::Instantiate(Transform* parent) const {
    return *tree_.build(parent, true);
}

}  // namespace eng
