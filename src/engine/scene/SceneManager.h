#pragma once
// Scenes by name and build index. A scene is registered with a builder that makes its objects
// (code, or a scene file: sceneFileBuilder in SceneFile.h); loading runs the builder into a fresh scene whose
// objects get no hooks yet, then switches it in as one step: the old scene's objects are
// destroyed (not the survivors of DontDestroyOnLoad), every onCreate and onEnable of the new
// scene runs, and the scene-loaded listeners hear of it. The starts follow in the next frame,
// before its first update. A builder that throws leaves the old scene as it was.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace eng {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Name and index must both be new (std::invalid_argument otherwise); index >= 0.
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    std::size_t sceneCountInBuildSettings() const { return entries_.size(); }

    // Loads a registered scene (std::invalid_argument for an unknown one). Between frames it
    // happens before this returns and a failing builder's error comes out of it; asked for
    // during a frame (by a hook or routine, whose object may belong to the old scene) it
    // happens at the end of that frame and a failure is logged.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // Loads over the coming frames: the builder runs at the end of this frame (of the next one
    // when asked between frames; progress 0.9), the switch at the end of the frame after that
    // (progress 1, isDone). A failing builder ends the operation with failed(); the old scene
    // stays. Loads run one after another in the order asked for.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    bool isLoading() const { return !requests_.empty() || switching_; }

    Scene& activeScene();
    const std::string& activeSceneName();

    // Heard after a load's switch, once the new scene's create and enable hooks have run.
    int addSceneLoadedListener(std::function<void(Scene&)> listener);
    void removeSceneLoadedListener(int id);

    // Engine side: the end-of-frame step, and dropping loads at shut-down.
    void endOfFrame();
    void cancelLoads();

private:
    struct Entry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        const Entry* entry;
        std::shared_ptr<AsyncOperation> op;  // null for LoadScene
        std::unique_ptr<Scene> built;
    };

    const Entry& entry(int buildIndex) const;
    const Entry& entry(std::string_view name) const;
    void loadNow(const Entry& e);
    std::unique_ptr<Scene> build(const Entry& e);
    void switchTo(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Request> requests_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> listeners_;
    int nextListener_ = 1;
    bool switching_ = false;
};

}  // namespace eng
