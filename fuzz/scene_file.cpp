// Scenes and templates are JSON files of the data folder, read into a checked object tree and
// built into a running engine. The same bytes are tried as both. A bad file must be a
// DataError, from reading or from building (a field that refuses its value), and a failed
// build must leave nothing behind; a good one must build whole, run a few frames and go again.
// The scene tests' components give the files a field of every kind to write.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "QuietLog.h"
#include "TestComponents.h"
#include "engine/base/Errors.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace {

void frames(eng::Engine& engine, int n) {
    for (int i = 0; i < n; ++i)
        engine.tick(0.1f);
}

std::size_t rootsOfTree(const eng::ObjectTree& tree) {
    std::size_t roots = 0;
    for (const auto& o : tree.objects)
        roots += o.parent < 0 ? 1 : 0;
    return roots;
}

void tryScene(const nlohmann::json& json) {
    eng::Engine engine;
    eng::SceneManager& scenes = engine.scenes();
    scenes.registerScene(0, "empty", [](eng::Scene&) {});
    scenes.LoadScene("empty");
    std::optional<eng::SceneFile> file;
    try {
        file.emplace(eng::SceneFile::fromJson(json, "fuzz.json"));
    } catch (const eng::DataError&) {
        return;
    }
    scenes.registerScene(1, "fuzz", [&](eng::Scene& scene) { file->build(scene); });
    try {
        scenes.LoadScene("fuzz");
    } catch (const eng::DataError&) {
        // The old scene stays, and the objects made before the fault are gone.
        if (scenes.activeSceneName() != "empty" || scenes.activeScene().rootCount() != 0) std::abort();
        return;
    }
    if (scenes.activeScene().rootCount() != rootsOfTree(file->tree())) std::abort();
    frames(engine, 2);
    scenes.LoadScene("empty");
    frames(engine, 1);
}

void tryTemplate(const nlohmann::json& json) {
    eng::Engine engine;
    std::optional<eng::Template> made;
    try {
        made.emplace(eng::Template::fromJson(json, "fuzz.json"));
    } catch (const eng::DataError&) {
        return;
    }
    auto& holder = eng::GameObject::Create("holder");
    for (eng::Transform* parent : {static_cast<eng::Transform*>(nullptr), &holder.transform()}) {
        try {
            eng::GameObject& copy = made->Instantiate(parent);
            if (copy.name() != made->name() + "(clone)") std::abort();
        } catch (const eng::DataError&) {
            if (holder.transform().childCount() != 0) std::abort();
        }
    }
    frames(engine, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    static const bool setUp = [] {
        scene_test::registerTestComponents();
        return true;
    }();
    (void)setUp;
    auto json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    scene_test::journal().clear();
    tryScene(json);
    tryTemplate(json);
    return 0;
}
