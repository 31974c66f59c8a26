#pragma once
// The overlay shown while the scene changes: hidden once it has started, shown and hidden again
// by the scene's machine (TurnOn, TurnOff). The last one created is the Instance.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class SceneTransition : public eng::Component {
public:
    static SceneTransition* Instance() { return instance_.get(); }

    eng::Ref<eng::GameObject> textObj;

    void TurnOn();
    void TurnOff();

protected:
    void onCreate() override;
    void onStart() override;

private:
    void Show(bool shown);
    static eng::Ref<SceneTransition> instance_;
};

void describe(eng::TypeBuilder<SceneTransition>& t);

}  // namespace game
