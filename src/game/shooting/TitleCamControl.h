#pragma once
// The title scene's camera, which the match controller switches on and off for the title
// animation.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class TitleCamControl : public eng::Component {
public:
    static TitleCamControl* Instance();

    eng::Ref<eng::GameObject> camObject;

    // Turns the camera of camObject on or off.
    void SetCameraEnabled(bool on);
    // The title's blur is not drawn; these keep the callers' names and do nothing.
    void StartBlur() {}
    void EndBlur() {}

protected:
    void onCreate() override;
    void onDestroy() override;
};

void describe(eng::TypeBuilder<TitleCamControl>& t);

}  // namespace game
