/*
 * Finds the live object for a reflected type in two steps: the type's own static operation is
 * asked first, then the world's objects are scanned for a component whose runtime type matches.
 */
#include "game/match/BridgeTarget.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
eng::Object* instanceOf(const eng::TypeInfo& type) {
    const eng::OperationInfo* op = type.findOperation("Instance");
    // The call below passes neither an object nor arguments, so only a static operation without
    // parameters qualifies.
    if (!op || !op->isStatic() || !op->parameters().empty()) return nullptr;
    eng::CallResult result = op->call(nullptr, {});
    eng::Ref<eng::Object> instance;
    if (!result.ok() || !result.value().read(instance) || !instance) return nullptr;
    // The returned raw pointer outlives the local Ref, so the object must be held elsewhere.
    return eng::TypeRegistry::shared().typeOf(*instance).isA(type) ? instance.get() : nullptr;
}
}  // namespace

eng::Object* findBridgeTarget(const eng::TypeInfo& type) {
    if (eng::Object* instance = instanceOf(type)) return instance;
    if (!eng::Engine::exists()) return nullptr;
    eng::Object* found = nullptr;
    eng::Engine::current().world().findObject([&](eng::GameObject& o) {
        for (std::size_t i = 0; i < o.componentCount() && !found; ++i)
            if (eng::TypeRegistry::shared().typeOf(o.componentAt(i)).isA(type)) found = &o.componentAt(i);
        // The `!found` test in the loop keeps the first match from being replaced by a later
        // component.
        return found != nullptr;
    });
    return found;
}

}  // namespace game
