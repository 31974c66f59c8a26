#pragma once
// A VelaObject that plays its exit clip before it closes: Quit and Kill set the animator's
// trigger "exitTrigger" and finish when the clip raises ActionEnd. A clip that never does is
// cut short quitDuration game seconds later, so the object always closes (while the game runs;
// paused, only the clip's end closes it). Dialogues ignore their buttons meanwhile. A close asked
// for before the first frame stays asked for: the start step does not clear it.

#include "engine/reflect/Object.h"
#include "game/core/VelaCallback.h"
#include "game/ui/VelaObject.h"

namespace eng {
class Animator;
}

namespace game {

class VelaAnimateClose : public VelaObject {
public:
    float quitDuration = 0.5f;

    void Quit() override;
    void Kill() override;
    bool quitting() const { return isQuit; }
    bool killing() const { return isKill; }

protected:
    void onCreate() override;
    void onUpdate() override;
    // Deactivated from outside mid-exit: a quit is done, a kill still removes the object, and
    // nothing is left pending to close it again once it is opened anew.
    void onDisable() override;

    eng::Ref<eng::Animator> anim;
    bool isQuit = false;
    bool isKill = false;
    float quitStartTime = 0;
    static int exitTriggerHash();

private:
    // Starts the exit clip; false when there is none to wait for.
    bool beginExit();
    void QuitFinish();
    void KillFinish();
    void stopWaiting();
    VelaCallback<> quitFinish() { return {this, &VelaAnimateClose::QuitFinish}; }
    VelaCallback<> killFinish() { return {this, &VelaAnimateClose::KillFinish}; }
};

void describe(eng::TypeBuilder<VelaAnimateClose>& t);

}  // namespace game
