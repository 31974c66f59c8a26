#pragma once
// A scene written as a JSON file of the data folder (data/scenes/*.json):
//
//   {"settings": {"ambientLight": [0.4, 0.4, 0.5, 1]},
//    "objects": [ {"name": "Root", "children": [...]}, ... ]}
//
// "objects" are the scene's root objects in order (TreeReader.h gives the format);
// "settings" are free-form values (JsonValue.h) that the scene keeps by name for the systems
// that read them (Scene::setting). A scene file plugs into the SceneManager as a builder.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "engine/scene/ObjectTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Resources.h"

namespace eng {

class SceneFile {
public:
    // Read once, checked whole and cached; a missing or broken file is a DataError naming the
    // file and the object path.
    static std::shared_ptr<const SceneFile> load(std::string_view path,
                                                 Resources& resources = Resources::shared());
    static SceneFile fromJson(const nlohmann::json& json, const std::string& source);

    const ObjectTree& tree() const { return tree_; }
    const std::map<std::string, Value>& settings() const { return settings_; }

    // Makes the objects and settings in `scene`, which must be the scene being built (call it
    // from a scene builder).
    void build(Scene& scene) const;

private:
    SceneFile(ObjectTree tree, std::map<std::string, Value> settings)
        : tree_(std::move(tree)), settings_(std::move(settings)) {}
    ObjectTree tree_;
    std::map<std::string, Value> settings_;
};

// For SceneManager::registerScene: a builder that loads the file when the scene is loaded (so
// a broken file fails that load and leaves the old scene) and builds it. `resources` must
// outlive the registration.
SceneBuilder sceneFileBuilder(std::string path, Resources& resources = Resources::shared());

}  // namespace eng
