#pragma once
// A loaded scene: a name, a build index and its root objects in order. Scenes are registered
// with, loaded and unloaded by the SceneManager.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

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

    // Scene-wide settings by name, from the scene file's "settings": read by the systems that
    // use them (lighting, physics); null when the scene has none of that name.
    const Value* setting(std::string_view name) const;
    void setSetting(std::string name, Value value) { settings_[std::move(name)] = std::move(value); }

private:
    friend class SceneManager;
    friend class Transform;
    friend class World;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
    std::map<std::string, Value, std::less<>> settings_;
};

}  // namespace eng
