/*
 * Closes an object on a press, either inside the press itself or from a coroutine resumed at the
 * end of the frame; both ways meet in close().
 */
#include "game/ui/VelaButtonToClose.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void VelaButtonToClose::ButtonAct() {
    // The wait runs as a coroutine on this component, so it is used only while the object is
    // active.
    if (ignoreWaitEndOfFrame || !gameObject().activeInHierarchy())
        close();
    else
        StartCoroutine(closeAtEndOfFrame());
}

void VelaButtonToClose::close() {
    // Read after any wait, so a target destroyed in the meantime is skipped.
    eng::GameObject* target = parentObj.get();
    if (!target) return;
    if (closeAndDestroy)
        SceneObjectProvider::KillObject(*target);
    else
        SceneObjectProvider::QuitObject(*target);
}

eng::Routine VelaButtonToClose::closeAtEndOfFrame() {
    co_await eng::WaitForEndOfFrame{};
    close();
}

void describe(eng::TypeBuilder<VelaButtonToClose>& t) {
    using B = VelaButtonToClose;
    t.name("VelaButtonToClose").base<VelaButtonToAction>();
    t.field("parentObj", &B::parentObj);
    t.field("closeAndDestroy", &B::closeAndDestroy);
    t.field("ignoreWaitEndOfFrame", &B::ignoreWaitEndOfFrame);
}

}  // namespace game
