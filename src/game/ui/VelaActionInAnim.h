#pragma once
// Operations that authored clips call at their keyframes (by name, as animation events): a
// sound, a clip on another object, particles, and the events and messages of the VelaObject on
// the same object. An index past a list and an object without what is asked of it are ignored.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// An object and the clip of its clip player to play ("" for its default clip).
struct ObjAnim {
    eng::Ref<eng::GameObject> obj;
    std::string animName;
};

class VelaActionInAnim : public eng::Component {
public:
    std::vector<ObjAnim> objAnim;
    // Objects carrying a particle system (ParticleControl.h).
    std::vector<eng::Ref<eng::GameObject>> particleObj;

    // The named sound, once, at the origin.
    void SoundPop(const std::string& sound);
    void playAnimOfObject(int num);
    void particlePlay(int num);
    void particleStop(int num);
    void mesageToObject(const std::string& msg);
    void sendActionStart();
    void sendActionImpact();
    void sendActionEnd();

    // objAnim as two columns, which is how scenes and templates write it (a reference can only
    // be a field of its own there): entry i pairs object i with name i, a shorter column
    // leaving the rest empty.
    std::vector<eng::Ref<eng::GameObject>> objAnimObjects() const;
    void setObjAnimObjects(std::vector<eng::Ref<eng::GameObject>> objects);
    std::vector<std::string> objAnimNames() const;
    void setObjAnimNames(std::vector<std::string> names);

private:
    void trimObjAnim();
};

// Plays the named sound at the origin through the pooled sound players.
class VelaAnimToSound : public eng::Component {
public:
    void SoundPop(const std::string& soundName);
};

void describe(eng::TypeBuilder<VelaActionInAnim>& t);
void describe(eng::TypeBuilder<VelaAnimToSound>& t);

}  // namespace game
