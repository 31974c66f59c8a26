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
        const auto templ = eng::Template::load(path);
        eng::GameObject& copy = templ->Instantiate(&transform());
        if (keepName) copy.setName(templ->name());
    } catch (const std::exception& e) {
        eng::log::error("TemplateAtCreation on '" + gameObject().name() + "': " + e.what());
    }
}

void describe(eng::TypeBuilder<TemplateAtCreation>& t) {
    t.name("TemplateAtCreation");
    t.field("templatePath", &TemplateAtCreation::templatePath);
    t.field("templatePaths", &TemplateAtCreation::templatePaths);
    t.field("keepName", &TemplateAtCreation::keepName);
}

}  // namespace game
