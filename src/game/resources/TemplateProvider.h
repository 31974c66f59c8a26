#pragma once
// The authored templates from which pop-ups, dialogues and effects are made by name. A template
// named "dlg" is the file templates/dlg.json of the data folder, or any file listed in
// `templateObject` whose root object carries that name (the list is searched first). The first
// provider is the instance; a second one removes itself. While it lives it serves the machines'
// instancing actions and the pools.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/Spawners.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace game {

using TemplatePtr = std::shared_ptr<const eng::Template>;

// Where a copy goes: its parent (by object or by tag), its local placement, its start-up
// argument. A tag that finds no object means no parent.
struct InstanceOptions {
    eng::GameObject* parent = nullptr;
    std::string parentTag;
    std::optional<glm::vec3> position;
    glm::quat rotation{1, 0, 0, 0};
    std::optional<eng::Value> arg;
};

class TemplateProvider : public eng::Component, public TemplateSpawner, public PoolSpawner {
public:
    static eng::Ref<TemplateProvider> instance;
    static TemplateProvider* Instance() { return instance.get(); }

    // Template files (data-folder paths) read at creation.
    std::vector<std::string> templateObject;

    // Where templates are read from; the data folder unless a test says otherwise.
    void useResources(eng::Resources& resources) { resources_ = &resources; }

    // The first template of that name; null for an empty or unknown name (logged).
    TemplatePtr GetTemplateObject(const std::string& name);
    std::vector<TemplatePtr> GetTemplateObjects(const std::string& name);

    eng::GameObject* InstanceTemplate(const std::string& name, const InstanceOptions& options);
    // Also the path for files taken straight from the resource root (InstanceResource).
    static eng::GameObject* InstanceTemplate(const TemplatePtr& templ, const InstanceOptions& options);

    // By-name forms for the type registry and messages.
    eng::GameObject* InstanceTemplateUnder(const std::string& name, const std::string& parentTag);

    // TemplateSpawner and PoolSpawner.
    eng::GameObject* InstanceTemplate(const std::string& templateName, const std::string& parentTag) override;
    eng::GameObject* Spawn(const std::string& poolName, const std::string& templateName,
                           eng::Transform* parent) override;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    TemplatePtr loadFile(const std::string& path);
    eng::Resources& resources() const;

    eng::Resources* resources_ = nullptr;
    std::vector<TemplatePtr> listed_;
};

void describe(eng::TypeBuilder<TemplateProvider>& t);

}  // namespace game
