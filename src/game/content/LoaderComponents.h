#pragma once
// The content loaders as components of the start scene. Each record is one loader component
// that registers its record when it is created, but only when its scene holds an object tagged
// "StartScene". ContentFolderLoader, placed in the start scene, reads the content files and
// adds one loader component per record to its own object, in file order.

#include <filesystem>
#include <utility>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/content/ContentFolder.h"

namespace eng {
class Scene;
}

namespace game {

// The tag that marks the start scene.
inline constexpr const char* kStartSceneTag = "StartScene";

// Whether any object of the scene, active or not, carries the tag.
bool SceneHoldsTag(const eng::Scene& scene, const char* tag);

template <typename Loader>
class OriginalDataLoaderComponent : public eng::Component {
public:
    explicit OriginalDataLoaderComponent(Loader l) : loader(std::move(l)) {}
    Loader loader;

protected:
    void onCreate() override { loader.Register(SceneHoldsTag(gameObject().scene(), kStartSceneTag)); }
};

class ContentFolderLoader : public eng::Component {
public:
    explicit ContentFolderLoader(std::filesystem::path dir = ContentFolder::defaultDir())
        : dir_(std::move(dir)) {}

    // The tuning record read with the content, for the data singleton.
    const AppData& appData() const { return content_.appData; }
    // What was wrong with the folder; the records that could be read are registered anyway,
    // and every problem is written to the log.
    const ContentProblems& problems() const { return problems_; }

protected:
    void onCreate() override;

private:
    std::filesystem::path dir_;
    ContentFolder content_;
    ContentProblems problems_;
};

// Placed in a scene file by name; it reads the data folder's content.
void describe(eng::TypeBuilder<ContentFolderLoader>& t);

}  // namespace game
