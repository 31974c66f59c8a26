#pragma once
// Start, quit or kill a scene object by the name it is registered under, with an optional
// argument, through the named-object registry (FsmHosts.h). They finish on entry; while no
// registry is installed they only log that they could not act. With "onExit": true one acts
// when its state is left instead, so a state can show a screen for exactly as long as it is
// active, however the machine leaves it (a transition or a return to the previous state).

#include <optional>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class NamedObjectAction : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;
    void onExit() override;

protected:
    enum class Verb { Start, Quit, Kill };
    explicit NamedObjectAction(Verb verb) : verb_(verb) {}

private:
    void act();

    Verb verb_;
    bool onExit_ = false;
    FsmParam name_;
    std::optional<FsmParam> arg_;
};

class StartObject : public NamedObjectAction {
public:
    StartObject() : NamedObjectAction(Verb::Start) {}
};
class QuitObject : public NamedObjectAction {
public:
    QuitObject() : NamedObjectAction(Verb::Quit) {}
};
class KillObject : public NamedObjectAction {
public:
    KillObject() : NamedObjectAction(Verb::Kill) {}
};

void describe(TypeBuilder<NamedObjectAction>& t);
void describe(TypeBuilder<StartObject>& t);
void describe(TypeBuilder<QuitObject>& t);
void describe(TypeBuilder<KillObject>& t);

}  // namespace eng
