#pragma once
// The main camera's own animations: turbo in and out (animator triggers) with the matching
// particle-rate variant (0 normal, 1 turbo).

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class VelaTab;

class CameraControl : public eng::Component {
public:
    // The one enabled last while a data singleton lives; null once it is gone.
    static CameraControl* Instance();

    eng::Ref<VelaTab> turboPtcRateTab;
    eng::Ref<eng::Animator> anim;

    void TurboMode(bool on);

protected:
    void onEnable() override;
    void onDestroy() override;
};

void describe(eng::TypeBuilder<CameraControl>& t);

}  // namespace game
