#pragma once
// What the keyframe receivers need of a particle system. The engine has none yet: a particle
// component implements this when it arrives, and the receivers find it on the objects they
// list, as they find a clip player.

namespace eng {
class GameObject;
}

namespace game {

class ParticleControl {
public:
    virtual ~ParticleControl() = default;
    virtual void Play() = 0;
    // Stops emitting and removes the particles already out.
    virtual void StopAndClear() = 0;

    // The first component of obj that implements this, or null.
    static ParticleControl* of(const eng::GameObject& obj);
};

}  // namespace game
