#pragma once
// Closes its object with an exit animation: Quit sets the trigger "exitTrigger" of `anim` (the
// object's own animator unless one is set, taken at creation) and the clip's end (the
// animation event ActionEnd) finishes the quit, at most once: the object goes back to its pool
// when the pool holds it as spawned, else it is deactivated. Without an animator (or with one
// whose controller has no such trigger) the quit finishes at once. There is no fallback timer:
// a clip that never reports its end leaves the object in place.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/resources/VelaObjectHooks.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaAnimateDespawn : public eng::Component, public VelaObjectHooks {
public:
    eng::Ref<eng::Animator> anim;
    std::string poolName;

    void Startup() override;
    void Startup(const eng::Value& arg) override;
    void Quit() override;
    void Kill() override;
    // The exit clip's end.
    void ActionEnd();
    bool quitting() const { return quitting_; }

protected:
    void onCreate() override;

private:
    void QuitEnd();
    bool quitting_ = false;
};

// Quits by itself `destroyTime` game seconds after it is enabled (never for 0).
class VelaSimpleAnimateDespawn : public VelaAnimateDespawn {
public:
    float destroyTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    double endTime_ = 0;
    bool isQuit_ = false;
};

void describe(eng::TypeBuilder<VelaAnimateDespawn>& t);
void describe(eng::TypeBuilder<VelaSimpleAnimateDespawn>& t);

}  // namespace game
