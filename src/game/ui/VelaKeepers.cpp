/*
 * Corrects an object's rotation or scale every frame, so changes made by its parents do not last.
 * The scale and flip classes record their reference pose in onCreate and compute each correction
 * from it, while the rotation class uses an authored angle.
 */
#include "game/ui/VelaKeepers.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace game {

void VelaWorldRotFix::apply() { transform().setEulerAngles(rot); }

void VelaWorldScaleFix::onCreate() { worldScale = transform().lossyScale(); }

void VelaWorldScaleFix::onUpdate() {
    const glm::vec3 now = transform().lossyScale();
    // The distance covers all three axes together, and small differences are left alone so the
    // local scale is not rewritten every frame.
    if (glm::distance(now, worldScale) <= tolerence) return;
    glm::vec3 local = transform().localScale();
    // An axis squashed to nothing cannot be scaled back; it is left alone.
    for (int i = 0; i < 3; ++i)
        if (now[i] != 0) local[i] *= worldScale[i] / now[i];
    transform().setLocalScale(local);
}

void VelaFlipObject::onCreate() { originalRot = transform().eulerAngles(); }

void VelaFlipObject::onUpdate() {
    const int axis = std::clamp(testAxis, 0, 2);
    // This is the world position, so moving a parent can also cause the flip. Clamping keeps the
    // index within the vector: a testAxis of 5 is read as 2.
    const float at = transform().position()[axis];
    const bool past = isGreater ? at > offset : at < offset;
    // Starting from the recorded angles each frame keeps the half turn from adding up: a y of 30
    // becomes 210 and stays there. A position exactly at offset counts as not past.
    glm::vec3 angles = originalRot;
    if (past) angles[std::clamp(flipAxis, 0, 2)] += 180.0f;
    transform().setEulerAngles(angles);
}

void describe(eng::TypeBuilder<VelaWorldRotFix>& t) {
    t.name("VelaWorldRotFix");
    t.field("rot", &VelaWorldRotFix::rot);
}

void describe(eng::TypeBuilder<VelaWorldScaleFix>& t) {
    t.name("VelaWorldScaleFix");
    t.field("tolerence", &VelaWorldScaleFix::tolerence);
    t.field("worldScale", &VelaWorldScaleFix::worldScale).notStored();
}

void describe(eng::TypeBuilder<VelaFlipObject>& t) {
    t.name("VelaFlipObject");
    t.field("flipAxis", &VelaFlipObject::flipAxis);
    t.field("testAxis", &VelaFlipObject::testAxis);
    t.field("offset", &VelaFlipObject::offset);
    t.field("isGreater", &VelaFlipObject::isGreater);
    t.field("originalRot", &VelaFlipObject::originalRot).notStored();
}

}  // namespace game
