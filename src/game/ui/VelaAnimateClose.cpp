/*
 * Delays a VelaObject's Quit or Kill until an exit animation is over. Both set a flag, call
 * beginExit and put a finisher on OnActionEnd; the clip's end, the timeout in onUpdate or, for a
 * kill, onDisable then leads to the finisher, which clears the pending state and runs the base
 * close. With no animation to wait for, the finisher runs at once.
 */
#include "game/ui/VelaAnimateClose.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
float gameTimeNow() {
    return static_cast<float>(eng::Engine::current().time().time());
}
}  // namespace

int VelaAnimateClose::exitTriggerHash() {
    static const int hash = eng::Animator::StringToHash("exitTrigger");
    return hash;
}

void VelaAnimateClose::onCreate() {
    anim = GetComponent<eng::Animator>();
}

bool VelaAnimateClose::beginExit() {
    quitStartTime = gameTimeNow();
    if (!anim) anim = GetComponent<eng::Animator>();  // added after this component
    // An inactive object plays nothing, so there would be no end to wait for.
    if (!anim || !gameObject().activeInHierarchy()) return false;
    anim->SetTrigger(exitTriggerHash());
    return true;
}

void VelaAnimateClose::Quit() {
    isQuit = true;
    if (!beginExit()) {
        QuitFinish();
        return;
    }
    OnActionEnd.OnAction(quitFinish());
}

void VelaAnimateClose::Kill() {
    isKill = true;
    if (!beginExit()) {
        KillFinish();
        return;
    }
    OnActionEnd.OnAction(killFinish());
}

void VelaAnimateClose::onUpdate() {
    if (!isQuit && !isKill) return;
    // With quitDuration 0.5, an exit begun at 10.0 is cut short on the first frame later than
    // 10.5.
    if (!(gameTimeNow() > quitStartTime + quitDuration)) return;
    // A kill wins when both were asked for.
    if (isKill)
        KillFinish();
    else
        QuitFinish();
}

void VelaAnimateClose::onDisable() {
    if (isKill)
        KillFinish();
    else if (isQuit)
        stopWaiting();
}

void VelaAnimateClose::stopWaiting() {
    isQuit = false;
    isKill = false;
    OnActionEnd.removeOnAction(quitFinish());
    OnActionEnd.removeOnAction(killFinish());
}

void VelaAnimateClose::QuitFinish() {
    // Cleared before the base call, so an onDisable that it may cause finds no flag set and does
    // not finish a second time.
    stopWaiting();
    VelaObject::Quit();
}

void VelaAnimateClose::KillFinish() {
    stopWaiting();
    VelaObject::Kill();
}

void describe(eng::TypeBuilder<VelaAnimateClose>& t) {
    t.name("VelaAnimateClose").base<VelaObject>();
    t.field("quitDuration", &VelaAnimateClose::quitDuration);
    t.property("isQuit", &VelaAnimateClose::quitting).notStored();
    t.property("isKill", &VelaAnimateClose::killing).notStored();
}

}  // namespace game
