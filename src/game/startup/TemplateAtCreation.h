#pragma once
// Builds a screen authored as a template into the scene: at creation a copy of the template
// file is made under this object (the loading screen of the start scene). A copy made with
// startActive false waits hidden until the flow opens it, so it never shows for a frame.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class TemplateAtCreation : public eng::Component {
public:
    std::string templatePath;  // a data-folder path, "templates/ui/loading.json"
    bool startActive = true;

protected:
    void onCreate() override;
};

void describe(eng::TypeBuilder<TemplateAtCreation>& t);

}  // namespace game
