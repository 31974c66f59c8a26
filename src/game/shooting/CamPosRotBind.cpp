/*
 * Makes the main camera follow a point of a rig by copying its world pose after the animations or
 * on each physics step. Points enter a shared list when created, and GetCamPosRotBind searches it
 * for the one showing. The camera is looked up in Refresh, on enabling or on request, and Bind
 * uses that stored one until then.
 */
#include "game/shooting/CamPosRotBind.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/CamControl.h"

namespace game {

std::vector<eng::Ref<CamPosRotBind>>& CamPosRotBind::list() {
    static std::vector<eng::Ref<CamPosRotBind>> points;
    return points;
}

CamPosRotBind* CamPosRotBind::GetCamPosRotBind() {
    // Creation order decides when several points are active: the oldest wins.
    for (const eng::Ref<CamPosRotBind>& point : list())
        if (CamPosRotBind* p = point.get(); p && p->gameObject().activeInHierarchy()) return p;
    return nullptr;
}

void CamPosRotBind::onCreate() {
    auto& points = list();
    // Walks backwards so that erasing an entry does not shift those still to be checked.
    for (std::size_t i = points.size(); i-- > 0;)
        if (!points[i]) points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    if (std::none_of(points.begin(), points.end(), [this](const auto& p) { return p.get() == this; }))
        points.emplace_back(this);
    myTrans = &transform();
}

void CamPosRotBind::onEnable() {
    Refresh();
}

void CamPosRotBind::Refresh() {
    const CamControl* director = CamControl::Instance();
    // The director's camera is preferred, so the point moves the same camera whose lens is being
    // driven.
    eng::Camera* cam = director ? director->camera() : eng::Camera::main();
    camTrans = cam ? &cam->transform() : nullptr;
}

void CamPosRotBind::Bind() {
    eng::Transform* cam = camTrans.get();
    const eng::Transform* self = myTrans.get();
    if (!cam || !self) return;
    glm::vec3 p = self->position() + glm::vec3(0, distance, 0);
    cam->setRotation(self->rotation());
    if (p.y < kFloor) {
        // At p.y = -3 the depth is -2, so backMove is -4: the camera stays at y = -1 and moves 4
        // back along z. backMove keeps its last value while the camera is above the floor.
        backMove = (p.y - kFloor) * 2;
        p = {p.x, kFloor, p.z + backMove};
    }
    cam->setPosition(p);
}

void CamPosRotBind::onFixedUpdate() {
    if (followOnFixedUpdate) Bind();
}

// After the frame's animations, so the camera shows where the rig's clips put the point.
void CamPosRotBind::onLateUpdate() {
    if (!followOnFixedUpdate) Bind();
}

void describe(eng::TypeBuilder<CamPosRotBind>& t) {
    t.name("CamPosRotBind");
    // The data name differs from the member because onFixedUpdate is already the method's name.
    t.field("onFixedUpdate", &CamPosRotBind::followOnFixedUpdate);
    t.field("distance", &CamPosRotBind::distance);
    t.field("backMove", &CamPosRotBind::backMove).notStored();
    t.field("camTrans", &CamPosRotBind::camTrans).notStored();
    t.field("myTrans", &CamPosRotBind::myTrans).notStored();
    t.method("Refresh", &CamPosRotBind::Refresh);
    t.method("GetCamPosRotBind", &CamPosRotBind::GetCamPosRotBind);
}

}  // namespace game
