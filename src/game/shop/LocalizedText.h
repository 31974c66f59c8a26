#pragma once
// A fixed caption of a screen (a tab's name, "Back"): its label shows the text of `key` in
// the current language, again after every language change.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class LocalizedText : public eng::Component {
public:
    std::string key;
    eng::Ref<eng::Text> label;  // the label on the same object when left empty

    void OnLocalize();

protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<LocalizedText>& t);

}  // namespace game
