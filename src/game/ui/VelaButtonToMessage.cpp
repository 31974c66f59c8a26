/*
 * Sends one message, with one shared argument, to as many as three receivers in a fixed order: the
 * button's own object, the referenced one, then the named one.
 */
#include "game/ui/VelaButtonToMessage.h"

#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void VelaButtonToMessage::ButtonAct() {
    if (message.empty()) return;
    // An empty arg becomes no value at all, so an empty text cannot be sent as the argument.
    const std::optional<eng::Value> value =
        arg.empty() ? std::nullopt : std::optional<eng::Value>(eng::Value(arg));
    if (messageToSelf) gameObject().SendMessage(message, value);
    if (eng::GameObject* target = targetObject.get()) target->SendMessage(message, value);
    // Looked up anew at each press; a missing registry or an unknown name is passed over without a
    // log entry.
    if (!targetObjectName.empty())
        if (SceneObjectProvider* registry = SceneObjectProvider::Instance())
            if (eng::GameObject* named = registry->GetObject(targetObjectName))
                named->SendMessage(message, value);
}

void describe(eng::TypeBuilder<VelaButtonToMessage>& t) {
    using B = VelaButtonToMessage;
    t.name("VelaButtonToMessage").base<VelaButtonToAction>();
    t.field("messageToSelf", &B::messageToSelf);
    t.field("targetObject", &B::targetObject);
    t.field("targetObjectName", &B::targetObjectName);
    t.field("message", &B::message);
    t.field("arg", &B::arg);
}

}  // namespace game
