/*
 * Gives screen elements their default opening, closing and removal, built on activating and
 * destroying the object. Quit chooses between deactivating at once and a coroutine that does so at
 * the end of the frame; the remaining hooks are empty until a subclass overrides them.
 */
#include "game/ui/VelaObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaObject::Startup() {
    // Enabled before the object is activated, so the component is already on when activation
    // happens.
    setEnabled(true);
    gameObject().SetActive(true);
}

void VelaObject::Startup(const eng::Value&) {
    // Calls the virtual form, so a subclass that overrides just that one is reached from here too.
    Startup();
}

void VelaObject::Quit() {
    // A routine needs a live object; an inactive one is closed already.
    if (isQuitUsingRoutine && isActiveAndEnabled()) {
        // QuitRoutine is virtual, so a subclass can put a longer exit here; it must then
        // deactivate the object itself.
        StartCoroutine(QuitRoutine());
        return;
    }
    gameObject().SetActive(false);
}

void VelaObject::Kill() {
    if (eng::Engine::current().time().timeScale() > 0)
        eng::Destroy(gameObject(), 0.001f);
    else
        eng::Destroy(gameObject());
}

eng::Routine VelaObject::StartupRoutine() {
    co_await eng::WaitForEndOfFrame{};
    gameObject().SetActive(false);
}

eng::Routine VelaObject::QuitRoutine() {
    co_await eng::WaitForEndOfFrame{};
    gameObject().SetActive(false);
}

void VelaObject::Message(const std::string&) {}
void VelaObject::Pause() {}
void VelaObject::Resume() {}

eng::Value VelaObject::GetValue(const eng::Value&) {
    return {};
}

void describe(eng::TypeBuilder<VelaObject>& t) {
    using V = VelaObject;
    t.name("VelaObject");
    t.field("isQuitUsingRoutine", &V::isQuitUsingRoutine);
    // The cast picks the overload without an argument; the one taking a Value is not registered.
    t.method("Startup", static_cast<void (V::*)()>(&V::Startup));
    t.method("Quit", &V::Quit);
    t.method("Kill", &V::Kill);
    t.method("Message", &V::Message);
    t.method("Pause", &V::Pause);
    t.method("Resume", &V::Resume);
    t.method("ActionStart", &V::ActionStart);
    t.method("ActionImpact", &V::ActionImpact);
    t.method("ActionEnd", &V::ActionEnd);
}

}  // namespace game
