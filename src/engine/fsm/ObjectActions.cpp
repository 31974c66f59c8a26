/*
 * The three actions differ only in the Verb their constructors pass; act() does the work for all
 * of them by calling the installed NamedObjectHost. onExit_ decides whether entry or exit calls
 * act().
 */
#include "engine/fsm/ObjectActions.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void NamedObjectAction::load(ActionReader& in) {
    name_ = in.param("name", VarType::String);
    arg_ = in.optionalParam("arg");
    onExit_ = in.flag("onExit");
}

void NamedObjectAction::onEnter() {
    // Finishes even when the act is put off until exit, as an unfinished action would keep the
    // state from ever sending FINISHED.
    finish();
    if (!onExit_) act();
}

void NamedObjectAction::onExit() {
    if (onExit_) act();
}

void NamedObjectAction::act() {
    const std::string& name = name_.value(variables()).asString();
    std::optional<Value> arg;
    // Variables are read when acting, not on load, so with onExit_ the host gets the values they
    // have as the state is left.
    if (arg_) arg = arg_->value(variables());
    NamedObjectHost* host = NamedObjectHost::current();
    if (!host) {
        log::warning("machine " + machine().name() + ": no named-object registry to reach \"" + name + "\"");
        return;
    }
    switch (verb_) {
        case Verb::Start:
            host->startObject(name, arg);
            break;
        case Verb::Quit:
            host->quitObject(name, arg);
            break;
        case Verb::Kill:
            host->killObject(name, arg);
            break;
    }
}

void describe(TypeBuilder<NamedObjectAction>& t) {
    t.name("NamedObjectAction").base<FsmAction>();
}
void describe(TypeBuilder<StartObject>& t) {
    t.name("StartObject").base<NamedObjectAction>();
}
void describe(TypeBuilder<QuitObject>& t) {
    t.name("QuitObject").base<NamedObjectAction>();
}
void describe(TypeBuilder<KillObject>& t) {
    t.name("KillObject").base<NamedObjectAction>();
}

}  // namespace eng
