#pragma once
// The scene's registry of named objects and state machines, through which screens and the
// machines open, close, disable and remove objects by name. The first registry of a scene is
// `instance`; a second one removes itself. Objects tagged "GOPExcept" are never started,
// closed, disabled or removed through it. Registrations outlive the objects: destroyed ones
// read empty and are passed over.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/resources/TemplateProvider.h"

namespace eng {
class GameObject;
}

namespace game {

inline constexpr const char* kExceptTag = "GOPExcept";

class SceneObjectProvider : public eng::Component, public eng::NamedObjectHost {
public:
    static eng::Ref<SceneObjectProvider> instance;
    static SceneObjectProvider* Instance() { return instance.get(); }

    // Authored: direct children of each grabAnchor, the preparedObjects and the preparedFSM
    // are registered at creation.
    std::vector<eng::Ref<eng::GameObject>> grabAnchor;
    std::vector<eng::Ref<eng::GameObject>> preparedObjects;
    std::vector<eng::Ref<eng::StateMachineComponent>> preparedFSM;

    std::map<std::string, std::vector<eng::Ref<eng::GameObject>>> objectStock;
    std::map<std::string, std::size_t> objectStockReadPoint;
    std::map<std::string, eng::Ref<eng::StateMachineComponent>> fsmStock;

    void InsertObject(eng::GameObject* obj);
    void InsertObjectList(const std::vector<eng::Ref<eng::GameObject>>& objs);
    void RemoveObject(eng::GameObject* obj);

    // Rotates through the live objects of that name; null when there is none.
    eng::GameObject* GetObject(const std::string& name);
    eng::GameObject* GetObjectNotActive(const std::string& name) const;
    // The live objects of that name; empty when there is none.
    std::vector<eng::GameObject*> GetObjectList(const std::string& name) const;

    void InsertFSM(eng::StateMachineComponent* machine);
    eng::StateMachine* GetFSM(const std::string& name) const;

    static void StartupObject(eng::GameObject& obj, const std::optional<eng::Value>& arg = std::nullopt);
    static void QuitObject(eng::GameObject& obj);
    static void KillObject(eng::GameObject& obj);

    void StartupObject(const std::string& name);
    void StartupObject(const std::string& name, const eng::Value& arg);
    // Starts up each object of that name, then each of its direct children, all without
    // argument (nobody hands children one).
    void StartupChildObject(const std::string& name);
    void QuitObject(const std::string& name);
    void QuitChildObject(const std::string& name);
    void KillObject(const std::string& name);
    void DisableObject(const std::string& name);
    void DisableAllActivedObject(const std::vector<std::string>& except = {});
    void QuitAllActivedObject(const std::vector<std::string>& except = {});

    // A copy of the template file "<name>.json" of the resource root, read without caching it
    // among the loaded resources, placed as InstanceTemplate places one; null when unreadable.
    static eng::GameObject* InstanceResource(const std::string& name, const InstanceOptions& options);

    // NamedObjectHost: the machines' StartObject, QuitObject and KillObject.
    void startObject(const std::string& name, const std::optional<eng::Value>& arg) override;
    void quitObject(const std::string& name, const std::optional<eng::Value>& arg) override;
    void killObject(const std::string& name, const std::optional<eng::Value>& arg) override;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    template <typename F>
    void eachNamed(const std::string& name, F&& f) const;
    bool isInstance() const { return instance.get() == this; }
};

void describe(eng::TypeBuilder<SceneObjectProvider>& t);

}  // namespace game
