// Messages and calls by name on scene objects, over the type registry (reflect/Invoke.h).

#include "engine/scene/Messages.h"

#include "engine/base/Log.h"
#include "engine/reflect/Invoke.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

std::string quoted(std::string_view s) {
    std::string q(1, '"');  // appended: g++ 12 at -O3 warns falsely (-Wrestrict) on "\"" + text
    q.append(s).append(1, '"');
    return q;
}

// The live components of o and, when deep, of its active descendants. Taken before any
// receiver runs, since receivers may add, enable, move or destroy anything.
void collect(GameObject& o, bool deep, std::vector<Ref<Component>>& out) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.componentCount(); ++i)
        if (o.componentAt(i).isActiveAndEnabled()) out.emplace_back(&o.componentAt(i));
    if (!deep) return;
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        collect(t.GetChild(i).gameObject(), true, out);
}

MessageResult deliver(GameObject& o, const char* kind, bool deep, std::string_view name,
                      const std::optional<Value>& arg, SendMessageOptions options) {
    std::vector<Ref<Component>> targets;
    collect(o, deep, targets);
    MessageResult result;
    int receivers = 0;
    const std::string what = std::string(kind) + " " + quoted(name);
    DispatchGuard guard;  // a scene switch asked for by a receiver waits for the end of the frame
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;  // an earlier receiver changed it
        const TypeInfo& type = c->typeInfo();
        const OperationInfo* receiver = findMessageReceiver(type, name);
        if (!receiver) {
            if (const OperationInfo* op = type.findOperation(name))
                result.errors.push_back(what + " to '" + c->gameObject().name() + "': " + op->signature() +
                                        (op->isStatic() ? " is static" : " takes more than one argument") +
                                        ", so it cannot receive messages");
            continue;
        }
        ++receivers;
        CallResult r = callReceiver(*c, *receiver, arg);
        if (r)
            ++result.received;
        else
            result.errors.push_back(what + " to '" + c->gameObject().name() + "': " + r.error());
    }
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver)
        result.errors.push_back(what + " has no receiver " + (deep ? "under '" : "on '") + o.name() + "'");
    for (const auto& e : result.errors)
        log::error(e);
    return result;
}

}  // namespace

MessageResult GameObject::SendMessage(std::string_view name, const std::optional<Value>& arg,
                                      SendMessageOptions options) {
    return deliver(*this, "SendMessage", false, name, arg, options);
}

MessageResult GameObject::BroadcastMessage(std::string_view name, const std::optional<Value>& arg,
                                           SendMessageOptions options) {
    return deliver(*this, "BroadcastMessage", true, name, arg, options);
}

CallResult GameObject::Invoke(std::string_view name, std::span<const Value> args) {
    for (const auto& c : components_) {
        const OperationInfo* op = c->typeInfo().findOperation(name);
        if (!op) continue;
        DispatchGuard guard;
        return op->call(c.get(), args);
    }
    return CallResult::failure("'" + name_ + "' has no component with an operation " + quoted(name));
}

}  // namespace eng
