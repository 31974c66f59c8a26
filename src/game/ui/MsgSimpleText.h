#pragma once
// A toast's text message: its label and the sound it plays when the toaster shows it.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class MsgSimpleText : public eng::Component {
public:
    eng::Ref<eng::Text> msgText;
    std::string popSound;

    void Init(const std::string& msg, const std::string& soundName);
    // At the origin; nothing when no sound is set.
    void PopSound();
};

void describe(eng::TypeBuilder<MsgSimpleText>& t);

}  // namespace game
