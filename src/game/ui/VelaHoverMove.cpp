/*
 * Keeps an object drifting around a centre point by handing a random path to the tween system.
 * Each enable draws a new path and starts an endless tween, and disabling kills it. All positions
 * are read and written through space(), so the derived class changes the coordinate system by
 * overriding that alone.
 */
#include "game/ui/VelaHoverMove.h"

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace game {

void VelaHoverMove::onCreate() { initPos = eng::tweenPosition(transform(), space()); }

void VelaHoverMove::onEnable() {
    if (initPosEveryEnable) initPos = eng::tweenPosition(transform(), space());
    // Ends any tween still running on this transform, which would otherwise compete with the new
    // path.
    eng::Tween::Kill(transform());
    auto& rng = eng::Rng::shared();
    // An axis that is off gets no offset and stays at initPos; with initPos.x = 3 and range 1, x
    // falls between 2 and 4.
    auto offset = [&](bool on) { return on ? rng.range(-range, range) : 0.0f; };
    std::vector<glm::vec3> points;
    for (int i = 0; i < kPathPoints; ++i)
        points.push_back(initPos + glm::vec3(offset(x), offset(y), offset(z)));
    // Starts the object on the first path point, so it jumps there on enabling. This has to come
    // before points is moved into the tween.
    eng::setTweenPosition(transform(), space(), points.front());
    eng::Tween::Path(transform(), std::move(points), speed,
                     {.space = space(), .loops = -1, .loop = eng::TweenLoop::PingPong, .speedBased = true});
}

// A switched-off object stops drifting; the next enable draws a new path.
void VelaHoverMove::onDisable() { eng::Tween::Kill(transform()); }

void describe(eng::TypeBuilder<VelaHoverMove>& t) {
    t.name("VelaHoverMove");
    t.field("initPos", &VelaHoverMove::initPos);
    t.field("initPosEveryEnable", &VelaHoverMove::initPosEveryEnable);
    t.field("range", &VelaHoverMove::range);
    t.field("speed", &VelaHoverMove::speed);
    t.field("x", &VelaHoverMove::x);
    t.field("y", &VelaHoverMove::y);
    t.field("z", &VelaHoverMove::z);
}

void describe(eng::TypeBuilder<VelaHoverMoveRect>& t) { t.name("VelaHoverMoveRect").base<VelaHoverMove>(); }

}  // namespace game
