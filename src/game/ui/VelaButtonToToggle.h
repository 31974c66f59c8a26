#pragma once
// Buttons that switch objects on and off. A press toggles the next registered object named
// toggleObjectName and toggelObject: an active one is quit, an inactive one is started up with
// arg; the radio form then quits every sibling (named or given), so one of a group is open.
// Both also act when they are enabled (enableTogether starts their objects up, otherwise
// startAndDisable quits them) and disabled (disableTogether quits them).

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "game/ui/VelaButtonToAction.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaButtonToToggleObject : public VelaButtonToAction {
public:
    eng::Ref<eng::GameObject> toggelObject;
    std::string toggleObjectName;
    std::string arg;
    bool enableTogether = false;
    bool disableTogether = false;
    bool startAndDisable = false;

    void ButtonAct() override;

protected:
    void onEnable() override;
    void onDisable() override;
    // Called after an object was started up by a press.
    virtual void opened() {}

private:
    std::vector<eng::GameObject*> targets() const;
    void startAll();
    void quitAll();
};

class VelaButtonToRadioToggle : public VelaButtonToToggleObject {
public:
    std::vector<std::string> siblingToggleObjName;
    std::vector<eng::Ref<eng::GameObject>> siblingToggleObj;

protected:
    void opened() override;
};

void describe(eng::TypeBuilder<VelaButtonToToggleObject>& t);
void describe(eng::TypeBuilder<VelaButtonToRadioToggle>& t);

}  // namespace game
