/*
 * Three separate helpers for sibling order, persistence across loads and message sending. For the
 * sibling order, onEnable either places the object or sets pending, which onLateUpdate uses up;
 * everyFrame goes round the flag and places from onUpdate. The other two do their work in a single
 * call.
 */
#include "game/ui/VelaSmallEffects.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/content/LoaderComponents.h"

namespace game {

int VelaSiblingControl::TargetIndex() const {
    if (!fromLast) return siblingIndex;
    const eng::Transform* parent = transform().parent();
    // A root object has no parent to count; it counts its scene's roots instead.
    const int count = parent ? static_cast<int>(parent->childCount())
                             : static_cast<int>(gameObject().scene().rootCount());
    // The count includes the object itself: among five siblings, siblingIndex 1 gives 4, the last
    // place, and 2 gives 3.
    return count - siblingIndex;
}

void VelaSiblingControl::place() { transform().SetSiblingIndex(TargetIndex()); }

void VelaSiblingControl::onEnable() {
    // Drops a request left over when the object was disabled before its late update.
    pending = false;
    if (immediatly)
        place();
    else if (!everyFrame)
        pending = true;
}

void VelaSiblingControl::onUpdate() {
    if (everyFrame) place();
}

void VelaSiblingControl::onLateUpdate() {
    if (!pending) return;
    pending = false;
    place();
}

void VelaPersist::onCreate() {
    if (killInNotStartScene && !eng::GameObject::FindWithTag(kStartSceneTag)) {
        eng::Destroy(gameObject());
        // Without this return, the object being destroyed would also be marked to persist.
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

void VelaSendMessage::SendMessageToTarget(const std::string& msg) {
    // With no target the message is dropped silently.
    if (auto* t = target.get()) t->SendMessage(msg);
}

void describe(eng::TypeBuilder<VelaSiblingControl>& t) {
    t.name("VelaSiblingControl");
    t.field("siblingIndex", &VelaSiblingControl::siblingIndex);
    t.field("fromLast", &VelaSiblingControl::fromLast);
    t.field("everyFrame", &VelaSiblingControl::everyFrame);
    t.field("immediatly", &VelaSiblingControl::immediatly);
    t.field("pending", &VelaSiblingControl::pending).notStored();
}

void describe(eng::TypeBuilder<VelaPersist>& t) {
    t.name("VelaPersist");
    t.field("killInNotStartScene", &VelaPersist::killInNotStartScene);
}

void describe(eng::TypeBuilder<VelaSendMessage>& t) {
    t.name("VelaSendMessage");
    t.field("target", &VelaSendMessage::target);
    t.method("SendMessageToTarget", &VelaSendMessage::SendMessageToTarget);
}

}  // namespace game
