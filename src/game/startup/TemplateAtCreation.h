#pragma once
// Builds screens and sets authored as templates into the scene: at creation a copy of each
// template file is made under this object, in order (the loading screen of the start scene; the
// field, the HUD and the panels of the match scene).

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class TemplateAtCreation : public eng::Component {
public:
    std::string templatePath;                // a data-folder path, "templates/ui/loading.json"
    std::vector<std::string> templatePaths;  // more of them, made after templatePath
    // The copies carry the template's own name, without "(clone)": the registry and the
    // machines find a panel by the name it was authored with.
    bool keepName = false;

protected:
    void onCreate() override;

private:
    void make(const std::string& path);
};

void describe(eng::TypeBuilder<TemplateAtCreation>& t);

}  // namespace game
