#pragma once
// A loaded scene: a name, a build index and its root objects in order. Scenes are registered
// with, loaded and unloaded by the SceneManager.

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes that are not registered (the start-up scene, the survivors' scene).
    int buildIndex() const { return buildIndex_; }
    // False while its builder runs: its objects get no hooks until it is switched in.
    bool isLoaded() const { return loaded_; }

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t i) const;
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class Transform;
    friend class World;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
};

}  // namespace eng
