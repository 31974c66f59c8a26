#pragma once
// Small utilities designers put on objects.
// VelaSiblingControl: moves its object to a place among its siblings (counted from the end
// when fromLast): at once when enabled with `immediatly`, every frame with `everyFrame`,
// otherwise once at the end of the enabling frame, after the others have been added.
// VelaPersist: keeps its object across scene loads; with killInNotStartScene, a copy made in a
// scene that was not started from the start scene removes itself instead.
// VelaSendMessage: SendMessageToTarget(msg) sends msg to `target`; nobody need answer.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class VelaSiblingControl : public eng::Component {
public:
    int siblingIndex = 0;
    bool fromLast = false;
    bool everyFrame = false;
    bool immediatly = false;
    bool pending = false;

    int TargetIndex() const;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void place();
};

class VelaPersist : public eng::Component {
public:
    bool killInNotStartScene = false;

protected:
    void onCreate() override;
};

class VelaSendMessage : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;

    void SendMessageToTarget(const std::string& msg);
};

void describe(eng::TypeBuilder<VelaSiblingControl>& t);
void describe(eng::TypeBuilder<VelaPersist>& t);
void describe(eng::TypeBuilder<VelaSendMessage>& t);

}  // namespace game
