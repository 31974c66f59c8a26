#pragma once
// The equipment room's camera: it flies between authored points (0 the entry, 1 the full shot,
// 2 to 7 the views of bow, arrow, bow string, quiver, glove and character) by tweening the
// anchors that carry its position and its rotation.

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/content/ContentEnums.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class EquipRoomCamControl : public eng::Component {
public:
    static constexpr int kEntryPoint = 0;
    static constexpr int kFullShot = 1;

    eng::Ref<eng::GameObject> camObject;
    std::vector<eng::Ref<eng::Transform>> camPoint;
    eng::Ref<eng::Transform> camPosAnchor;
    eng::Ref<eng::Transform> camRotAnchor;
    eng::Ease easeType = eng::Ease::InOutSine;

    // Stops what runs, jumps to the entry point a frame later and flies to the full shot in
    // one second the frame after.
    void EnterRoom();
    void MoveToFullshot() { MoveToPointAnim(kFullShot, 1.0f); }
    // The type's view in half a second; None and unknown types stay.
    void MoveToItemTab(ItemType type);
    // At once, stopping any flight.
    void MoveToPoint(int point);
    void MoveToPointAnim(int point, float seconds);
    void TurnOnCam() { setCamera(true); }
    void TurnOffCam() { setCamera(false); }
    void StartBlur() {}
    void EndBlur() {}

private:
    eng::Routine enterRoutine();
    eng::Transform* pointAt(int point) const;
    void setCamera(bool on);
};

void describe(eng::TypeBuilder<EquipRoomCamControl>& t);

}  // namespace game
