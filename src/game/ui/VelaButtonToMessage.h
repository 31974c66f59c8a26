#pragma once
// A button that sends a message by name (with arg when set; no receiver required) to its own
// object (messageToSelf), to targetObject and to the next registered object named
// targetObjectName, each when set.

#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/VelaButtonToAction.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaButtonToMessage : public VelaButtonToAction {
public:
    bool messageToSelf = false;
    eng::Ref<eng::GameObject> targetObject;
    std::string targetObjectName;
    std::string message;
    std::string arg;

    void ButtonAct() override;
};

void describe(eng::TypeBuilder<VelaButtonToMessage>& t);

}  // namespace game
