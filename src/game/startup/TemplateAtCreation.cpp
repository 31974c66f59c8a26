#include "game/startup/TemplateAtCreation.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace game {

void TemplateAtCreation::onCreate() {
    if (!templatePath.empty()) make(templatePath);
    for (const std::string& path : templatePaths)
        make(path);
}

// One template that cannot be read costs only its own copy.
void TemplateAtCreation::make(const std::string& path) {
    try {
        const auto tmpl = eng::Template::load(path);
        eng::GameObject& copy = tmpl->Instantiate(&transform());
        // The scene's own screen, not a copy: the registry knows it by its authored name.
        copy.setName(tmpl->name());
        if (!startActive) copy.SetActive(false);
    } catch (const std::exception& e) {
        eng::log::error("TemplateAtCreation on '" + gameObject().name() + "': " + e.what());
    }
}

void describe(eng::TypeBuilder<TemplateAtCreation>& t) {
    t.name("TemplateAtCreation");
    t.field("templatePath", &TemplateAtCreation::templatePath);
    t.field("templatePaths", &TemplateAtCreation::templatePaths);
    t.field("startActive", &TemplateAtCreation::startActive);
}

}  // namespace game
