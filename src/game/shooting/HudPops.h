#pragma once
// The HUD's pop-ups and hint, opened by name with a start-up argument: the score of a shot (the
// text to show), the arrows a round gave back (1 or 2, each its own animation state) and the
// drag-to-aim hint, whose finger shows only while the shot cycle is "ready" for an aim.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"
#include "game/ui/VelaObject.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ScorePop : public VelaObject {
public:
    eng::Ref<eng::Text> msgText;

    using VelaObject::Startup;
    void Startup() override;
    // A non-empty text is shown; anything else empties the label.
    void Startup(const eng::Value& arg) override;
};

class AddArrowPop : public VelaObject {
public:
    eng::Ref<eng::Animator> anim;  // the animator on this object unless set

    using VelaObject::Startup;
    // 1 plays "add1", 2 plays "add2", anything else only opens it.
    void Startup(const eng::Value& arg) override;
};

class DragToAimUI : public VelaAnimateClose {
public:
    eng::Ref<eng::GameObject> fingerAnimObj;

    using VelaObject::Startup;
    void Startup() override;
    void Startup(const eng::Value& arg) override;
};

void describe(eng::TypeBuilder<ScorePop>& t);
void describe(eng::TypeBuilder<AddArrowPop>& t);
void describe(eng::TypeBuilder<DragToAimUI>& t);

}  // namespace game
