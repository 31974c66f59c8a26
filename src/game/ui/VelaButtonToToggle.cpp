/*
 * Starts up or quits a set of objects on a press, and optionally when the button itself is enabled
 * or disabled. Every path first collects the objects that exist at that moment, then hands each to
 * the object registry's static calls. Only a press that starts an object goes on to the opened()
 * hook, through which the radio form quits its siblings.
 */
#include "game/ui/VelaButtonToToggle.h"

#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

// The registry is asked again at each call and may hand out another object of the same name, so an
// action calls this once and works on that list. The list is empty when nothing is found.
std::vector<eng::GameObject*> VelaButtonToToggleObject::targets() const {
    std::vector<eng::GameObject*> out;
    if (!toggleObjectName.empty())
        if (SceneObjectProvider* registry = SceneObjectProvider::Instance())
            if (eng::GameObject* named = registry->GetObject(toggleObjectName)) out.push_back(named);
    if (eng::GameObject* given = toggelObject.get()) out.push_back(given);
    return out;
}

void VelaButtonToToggleObject::startAll() {
    const std::optional<eng::Value> value =
        arg.empty() ? std::nullopt : std::optional<eng::Value>(eng::Value(arg));
    for (eng::GameObject* obj : targets())
        SceneObjectProvider::StartupObject(*obj, value);
}

void VelaButtonToToggleObject::quitAll() {
    for (eng::GameObject* obj : targets())
        SceneObjectProvider::QuitObject(*obj);
}

void VelaButtonToToggleObject::ButtonAct() {
    const std::optional<eng::Value> value =
        arg.empty() ? std::nullopt : std::optional<eng::Value>(eng::Value(arg));
    for (eng::GameObject* obj : targets()) {
        // Asked before acting: a quit through an exit clip leaves it active for a while.
        if (obj->activeSelf()) {
            SceneObjectProvider::QuitObject(*obj);
        } else {
            SceneObjectProvider::StartupObject(*obj, value);
            // Runs once for each object started, so two inactive targets trigger it twice. A press
            // that quits an object skips it, which lets a whole radio group be closed.
            opened();
        }
    }
}

// With both flags set, enableTogether wins. Objects started this way do not pass through opened(),
// so a radio button's siblings stay as they are.
void VelaButtonToToggleObject::onEnable() {
    if (enableTogether)
        startAll();
    else if (startAndDisable)
        quitAll();
}

void VelaButtonToToggleObject::onDisable() {
    if (disableTogether) quitAll();
}

// Siblings are not compared with the object just started, so the lists must hold only the others.
void VelaButtonToRadioToggle::opened() {
    SceneObjectProvider* registry = SceneObjectProvider::Instance();
    // Without a registry only the named siblings are skipped; the referenced ones below are still
    // quit.
    if (registry)
        for (const std::string& name : siblingToggleObjName)
            registry->QuitObject(name);
    for (const auto& sibling : siblingToggleObj)
        if (eng::GameObject* obj = sibling.get()) SceneObjectProvider::QuitObject(*obj);
}

void describe(eng::TypeBuilder<VelaButtonToToggleObject>& t) {
    using B = VelaButtonToToggleObject;
    t.name("VelaButtonToToggleObject").base<VelaButtonToAction>();
    t.field("toggelObject", &B::toggelObject);
    t.field("toggleObjectName", &B::toggleObjectName);
    t.field("arg", &B::arg);
    t.field("enableTogether", &B::enableTogether);
    t.field("disableTogether", &B::disableTogether);
    t.field("startAndDisable", &B::startAndDisable);
}

void describe(eng::TypeBuilder<VelaButtonToRadioToggle>& t) {
    using B = VelaButtonToRadioToggle;
    t.name("VelaButtonToRadioToggle").base<VelaButtonToToggleObject>();
    t.field("siblingToggleObjName", &B::siblingToggleObjName);
    t.field("siblingToggleObj", &B::siblingToggleObj);
}

}  // namespace game
