#include "game/startup/TemplateAtCreation.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace game {

void TemplateAtCreation::onCreate() {
    try {
        eng::Template::load(templatePath)->Instantiate(&transform());
    } catch (const std::exception& e) {
        eng::log::error("TemplateAtCreation on '" + gameObject().name() + "': " + e.what());
    }
}

void describe(eng::TypeBuilder<TemplateAtCreation>& t) {
    t.name("TemplateAtCreation");
    t.field("templatePath", &TemplateAtCreation::templatePath);
}

}  // namespace game
