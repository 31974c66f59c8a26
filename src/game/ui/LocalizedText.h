#pragma once
// A fixed caption in the player's language: its label shows the text of `key` in the sheet,
// looked up again when enabled and whenever the language changes.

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
    eng::Ref<eng::Text> label;  // the label on this object unless set

    void UpdateUI();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<LocalizedText>& t);

}  // namespace game
