/*
 * On entry, finishes, resolves the target object and passes it the message name and optional
 * argument.
 */
#include "engine/fsm/SendMessageAction.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/ActionTarget.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace eng {

void SendMessageAction::load(ActionReader& in) {
    message_ = in.param("message", VarType::String);
    arg_ = in.optionalParam("arg");
    target_ = loadTarget(in);
}

void SendMessageAction::onEnter() {
    finish();
    const std::string& message = message_.value(variables()).asString();
    GameObject* object = resolveTarget(target_, variables(), owner());
    if (!object) {
        log::warning("machine " + machine().name() + ": no object to send \"" + message + "\" to");
        return;
    }
    // Stays empty when the graph gives no "arg", so SendMessage can tell that from a value. A
    // variable is read now, so the message carries what it holds at this moment.
    std::optional<Value> arg;
    if (arg_) arg = arg_->value(variables());
    object->SendMessage(message, arg);
}

void describe(TypeBuilder<SendMessageAction>& t) {
    t.name("SendMessage").base<FsmAction>();
}

}  // namespace eng
