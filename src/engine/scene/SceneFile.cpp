/*
 * Turns a scene's JSON into a checked object tree plus a map of settings, and later makes both in
 * a live scene. Parsing touches no scene, so malformed data is reported before the first object
 * exists, and one parsed file can build a scene again and again. The builder function joins the
 * two steps when it runs.
 */
#include "engine/scene/SceneFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonValue.h"
#include "engine/scene/TreeReader.h"

namespace eng {

std::shared_ptr<const SceneFile> SceneFile::load(std::string_view path, Resources& resources) {
    return loadDataFile<SceneFile>(resources, path, fromJson);
}

SceneFile SceneFile::fromJson(const nlohmann::json& json, const std::string& source) {
    if (!json.is_object()) throw DataError(source + ": a scene is written {\"objects\": [...]}");
    std::map<std::string, Value> settings;
    const nlohmann::json* objects = nullptr;
    // The keys may come in either order, so the objects are just remembered here and read after
    // the loop.
    for (const auto& [key, value] : json.items()) {
        if (key == "objects") {
            objects = &value;
        } else if (key == "settings") {
            if (!value.is_object()) throw DataError(source + ": \"settings\" is written {...}");
            for (const auto& [name, v] : value.items()) {
                std::string error;
                auto setting = anyFromJson(v, error);
                if (!setting) throw DataError(source + ": settings." + name + ": " + error);
                settings.emplace(name, std::move(*setting));
            }
        } else {
            throw DataError(source + ": unknown key '" + key + "'");
        }
    }
    if (!objects) throw DataError(source + ": a scene without \"objects\"");
    return SceneFile(readObjectTree(*objects, source), std::move(settings));
}

void SceneFile::build(Scene& scene) const {
    // The tree is built without a parent, so its roots go to the scene the world is creating in.
    // This check makes sure it is the same one that gets the settings.
    if (&Engine::current().world().creationScene() != &scene)
        throw std::logic_error(tree_.source + ": a scene file is built from its scene's builder");
    tree_.build(nullptr, false);
    for (const auto& [name, value] : settings_)
        scene.setSetting(name, value);
}

SceneBuilder sceneFileBuilder(std::string path, Resources& resources) {
    return [path = std::move(path), &resources](Scene& scene) {
        SceneFile::load(path, resources)->build(scene);
    };
}

}  // namespace eng
