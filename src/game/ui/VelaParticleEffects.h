#pragma once
// Particle tuning and draw order.
// VelaParticleRateAnim drives a particle system (ParticleEmission, on ptc or its own object)
// along three curves over the game seconds since enabling: the emission rate, the start speed
// and the start size, each only while its dontUse flag is off (all on by default); with
// `reset`, enabling first clears the particles already out.
// VelaParticleToLayer and VelaCanvasToLayer put a renderer on a sorting layer when enabled: the
// particle renderer psRenderer (else the one on ptcSystem, else on the own object), or the
// renderer on the own object.

#include <string>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class ParticleEmission;

class VelaParticleRateAnim : public eng::Component {
public:
    eng::Ref<eng::GameObject> ptc;
    eng::Curve rateCrv;
    eng::Curve speedCrv;
    eng::Curve sizeCrv;
    bool dontUseRate = true;
    bool dontUseSpeed = true;
    bool dontUseSize = true;
    bool reset = false;
    float startTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // Logged once an enable when there is none.
    ParticleEmission* emission();
    bool told_ = false;
};

class VelaParticleToLayer : public eng::Component {
public:
    eng::Ref<eng::GameObject> ptcSystem;
    eng::Ref<eng::MeshRenderer> psRenderer;
    std::string sortingLayerName = "Default";

protected:
    void onEnable() override;
};

class VelaCanvasToLayer : public eng::Component {
public:
    std::string sortingLayerName = "Default";

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<VelaParticleRateAnim>& t);
void describe(eng::TypeBuilder<VelaParticleToLayer>& t);
void describe(eng::TypeBuilder<VelaCanvasToLayer>& t);

}  // namespace game
