#pragma once
// Shows the games-service panel of this platform's kind: the Google one (entry 0) from the
// start, the iOS one for any other entry.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class CheckPlatform : public eng::Component {
public:
    eng::Ref<eng::GameObject> googleTab;
    eng::Ref<eng::GameObject> IOSTab;

    void TabSelect(int num);

protected:
    void onStart() override { TabSelect(0); }
};

void describe(eng::TypeBuilder<CheckPlatform>& t);

}  // namespace game
