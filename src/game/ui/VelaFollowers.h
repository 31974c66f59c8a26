#pragma once
// Objects that follow another: VelaLinkPosition and VelaLinkRotation copy the anchor's world
// position or rotation, PosBind copies its target's world position, all after the frame's
// updates so they see where the anchor ended up. VelaRotateToForward turns rotAnchor to face the
// way its object has moved over the last frameCount frames, which smooths out jitter.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class VelaLinkPosition : public eng::Component {
public:
    eng::Ref<eng::GameObject> anchorObj;

    eng::GameObject* AnchorObj() const { return anchorObj.get(); }
    void setAnchorObj(eng::GameObject* anchor) { anchorObj = anchor; }

protected:
    void onLateUpdate() override;
};

class VelaLinkRotation : public eng::Component {
public:
    eng::Ref<eng::GameObject> anchorObj;

    eng::GameObject* AnchorObj() const { return anchorObj.get(); }
    void setAnchorObj(eng::GameObject* anchor) { anchorObj = anchor; }

protected:
    void onLateUpdate() override;
};

class PosBind : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;

protected:
    void onLateUpdate() override;
};

class VelaRotateToForward : public eng::Component {
public:
    eng::Ref<eng::GameObject> rotAnchor;  // own object when not set
    glm::vec3 upward{0, 1, 0};
    int frameCount = 5;
    std::vector<glm::vec3> oldPos;
    int readPoint = 0;

protected:
    void onCreate() override { fill(); }
    void onEnable() override { fill(); }
    void onUpdate() override;

private:
    void fill();
};

void describe(eng::TypeBuilder<VelaLinkPosition>& t);
void describe(eng::TypeBuilder<VelaLinkRotation>& t);
void describe(eng::TypeBuilder<PosBind>& t);
void describe(eng::TypeBuilder<VelaRotateToForward>& t);

}  // namespace game
