/*
 * Applies one active state to a single target and to a list of targets, from the enable hook, the
 * disable hook or both. The state is not inverted on disable: with both flags set and enableTarget
 * true, the targets are switched on each time.
 */
#include "game/resources/VelaSimpleEnable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaSimpleEnable::onEnable() {
    if (onEnableExec) apply();
}

void VelaSimpleEnable::onDisable() {
    if (onDiableExec) apply();
}

void VelaSimpleEnable::apply() {
    // Unset references are skipped, here and in the list.
    if (targetObj) targetObj->SetActive(enableTarget);
    for (const auto& obj : targetList)
        if (obj) obj->SetActive(enableTarget);
}

void describe(eng::TypeBuilder<VelaSimpleEnable>& t) {
    t.name("VelaSimpleEnable");
    t.field("targetObj", &VelaSimpleEnable::targetObj);
    t.field("targetList", &VelaSimpleEnable::targetList);
    t.field("onEnableExec", &VelaSimpleEnable::onEnableExec);
    t.field("onDiableExec", &VelaSimpleEnable::onDiableExec);
    t.field("enableTarget", &VelaSimpleEnable::enableTarget);
}

}  // namespace game
