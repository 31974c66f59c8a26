#pragma once
// A toast for a round's level-up: the two tabs pick the mode's name and picture, the label
// shows the new level counted from 1, and the toaster's pop plays the level-up sound.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class VelaTab;

class MsgTownLvUp : public eng::Component {
public:
    static constexpr const char* kSound = "levelUp";

    eng::Ref<VelaTab> nameTab;
    eng::Ref<VelaTab> imageTab;
    eng::Ref<eng::Text> levelupText;

    // type: the entry of both tabs; level: counted from 0.
    void Init(int type, int level);
    // At the origin.
    void PopSound();
};

void describe(eng::TypeBuilder<MsgTownLvUp>& t);

}  // namespace game
