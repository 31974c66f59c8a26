#pragma once
// Gives its object back to a pool (or deactivates it) some game seconds after being told to
// quit. The subclasses first play an exit animation or switch parts of the object (or its
// particle emitters) on and off.
// The pool name and delay last given are kept for later quits that give none.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaDelayedDespawn : public eng::Component {
public:
    std::string poolName;
    float delayTime = 0;

    virtual void DelayedQuit(const std::string& poolName, float time);
    // Nothing while the object is inactive (it is back in its pool already). A non-empty name
    // and a time of 0 or more replace the stored ones.
    void Quit(const std::string& poolName, float time);
    bool quitPending() const { return pending_; }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    bool pending_ = false;
    double deadline_ = 0;
};

// Plays `endAnimationName` on the object's animator, then quits.
class VelaAnimationDelayedDespawn : public VelaDelayedDespawn {
public:
    std::string endAnimationName;
    void DelayedQuit(const std::string& poolName, float time) override;
};

// On enable: every startObject on, every endObject off; on quit the reverse, then quits.
class VelaSetActiveDelayedDespawn : public VelaDelayedDespawn {
public:
    std::vector<eng::Ref<eng::GameObject>> startObject;
    std::vector<eng::Ref<eng::GameObject>> endObject;
    void DelayedQuit(const std::string& poolName, float time) override;

protected:
    void onEnable() override;
};

// On enable: the particle curves of every startRate entry on, those of quitRate off; on quit
// the reverse, then quits, so the emitters fade out before the object goes back. The entries
// are the particle curve components (or any part of the objects carrying them).
class VelaParticleDelayedDespawn : public VelaDelayedDespawn {
public:
    std::vector<eng::Ref<eng::Component>> startRate;
    std::vector<eng::Ref<eng::Component>> quitRate;
    void DelayedQuit(const std::string& poolName, float time) override;

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<VelaDelayedDespawn>& t);
void describe(eng::TypeBuilder<VelaAnimationDelayedDespawn>& t);
void describe(eng::TypeBuilder<VelaSetActiveDelayedDespawn>& t);
void describe(eng::TypeBuilder<VelaParticleDelayedDespawn>& t);

}  // namespace game
