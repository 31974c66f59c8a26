#pragma once
// The hold-to-peek views: while the button is held, a preview shows (the friend game's target,
// the board or the animals as chosen; the hunting tip), and it hides again on release.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class GameObject;
}

namespace game {

// Press and release of the object's button call ButtonDown and ButtonRelease.
class PeekButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    virtual void ButtonDown() = 0;
    virtual void ButtonRelease() = 0;

    void onPointerDown(const eng::PointerEventData&) override { ButtonDown(); }
    void onPointerUp(const eng::PointerEventData&) override { ButtonRelease(); }

protected:
    void onEnable() override { ButtonRelease(); }
};

class QuickFriendView : public PeekButton {
public:
    eng::Ref<eng::GameObject> normalTargetView;
    eng::Ref<eng::GameObject> animalTargetView;

    void ButtonDown() override;
    void ButtonRelease() override;
};

class QuickHuntingTipView : public PeekButton {
public:
    eng::Ref<eng::GameObject> huntingView;

    void ButtonDown() override;
    void ButtonRelease() override;
};

void describe(eng::TypeBuilder<PeekButton>& t);
void describe(eng::TypeBuilder<QuickFriendView>& t);
void describe(eng::TypeBuilder<QuickHuntingTipView>& t);

}  // namespace game
