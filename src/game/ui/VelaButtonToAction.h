#pragma once
// The base of the button actions: each turns a press of the Button on its own object into one
// effect (ButtonAct). It joins the button when it is created; a press reaches it while the
// action exists, and an action removed from the object is simply not called any more.

#include "engine/scene/Component.h"

namespace game {

class VelaButtonToAction : public eng::Component {
public:
    // What a press does; nothing in the base.
    virtual void ButtonAct();

protected:
    void onCreate() override;
};

void describe(eng::TypeBuilder<VelaButtonToAction>& t);

}  // namespace game
