/*
 * Reads the content folder when the loader component is created and spreads its records over one
 * component each on the same object. Each added component asks SceneHoldsTag about its scene and
 * passes the answer to its loader's Register.
 */
#include "game/content/LoaderComponents.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

// Depth-first search that tests the object before its children and stops at the first match.
bool holdsTag(const eng::Transform& t, const char* tag) {
    if (t.gameObject().CompareTag(tag)) return true;
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (holdsTag(t.GetChild(i), tag)) return true;
    return false;
}

template <typename Loader>
void addLoaders(eng::GameObject& object, const std::vector<Loader>& loaders) {
    // Each component gets its own copy of the loader, so content_ stays intact.
    for (const auto& l : loaders)
        object.AddComponent<OriginalDataLoaderComponent<Loader>>(l);
}

}  // namespace

bool SceneHoldsTag(const eng::Scene& scene, const char* tag) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (holdsTag(scene.root(i).transform(), tag)) return true;
    return false;
}

void ContentFolderLoader::onCreate() {
    problems_ = ContentProblems();
    content_ = ContentFolder::read(dir_, problems_);
    for (const auto& p : problems_.list())
        eng::log::error("content: " + p.str());
    auto& object = gameObject();
    addLoaders(object, content_.items);
    addLoaders(object, content_.singleSeasons);
    addLoaders(object, content_.duelSeasons);
    addLoaders(object, content_.huntingSeasons);
    addLoaders(object, content_.missions);
    addLoaders(object, content_.rivals);
    addLoaders(object, content_.backgrounds);
}

void describe(eng::TypeBuilder<ContentFolderLoader>& t) {
    t.name("ContentFolderLoader");
}

}  // namespace game
