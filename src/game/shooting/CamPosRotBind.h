#pragma once
// A point of a camera rig that carries the main camera: every frame (or every physics step) the
// camera takes the point's rotation and its position raised by `distance`, but never goes below
// y = -1; a camera that would is pulled back along z by twice the depth instead. Every point
// made so far is listed, so whoever needs it can ask which one is showing now.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

class CamPosRotBind : public eng::Component {
public:
    static constexpr float kFloor = -1;

    // Shared across scenes; destroyed points drop out whenever a new one is made.
    static std::vector<eng::Ref<CamPosRotBind>>& list();
    // The first listed point whose object is active in the scene; null when none.
    static CamPosRotBind* GetCamPosRotBind();

    eng::Ref<eng::Transform> camTrans;
    eng::Ref<eng::Transform> myTrans;
    bool followOnFixedUpdate = false;  // "onFixedUpdate" in data
    float distance = 0;
    float backMove = 0;

    // Takes the current main camera again.
    void Refresh();
    // Puts the camera on the point now.
    void Bind();

protected:
    void onCreate() override;
    void onEnable() override;
    void onFixedUpdate() override;
    void onLateUpdate() override;
};

void describe(eng::TypeBuilder<CamPosRotBind>& t);

}  // namespace game
