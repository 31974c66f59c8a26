#pragma once
// What the game needs of a particle system. The engine has none yet: a particle
// component implements this when it arrives, and the receivers and effects find it on
// the objects they list, as they find a clip player.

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

// What the particle curves change on a particle system as it runs.
class ParticleEmission {
public:
    virtual ~ParticleEmission() = default;
    virtual void SetEmissionRate(float perSecond) = 0;
    virtual void SetStartSpeed(float speed) = 0;
    virtual void SetStartSize(float size) = 0;
    // Removes the particles already out and goes on emitting.
    virtual void Clear() = 0;

    static ParticleEmission* of(const eng::GameObject& obj);
};

}  // namespace game
