#pragma once
// Builds screens and sets authored as templates into the scene: at creation a copy of each
// template file is made under this object, in order (the loading screen of the start scene; the
// title's screens; the field, the HUD and the panels of the match scene). The copies carry the
// template's own name, without "(clone)": the registry and the machines find a screen by the
// name it was authored with. With startActive false they wait hidden until the flow opens them,
// so they never show for a frame.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class TemplateAtCreation : public eng::Component {
public:
    std::string templatePath;                // a data-folder path, "templates/ui/loading.json"
    std::vector<std::string> templatePaths;  // more of them, made after templatePath
    bool startActive = true;

protected:
    void onCreate() override;

private:
    void make(const std::string& path);
};

void describe(eng::TypeBuilder<TemplateAtCreation>& t);

}  // namespace game
