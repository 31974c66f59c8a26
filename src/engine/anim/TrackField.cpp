/*
 * Decides whether a clip track names something it can drive, using the shared TypeRegistry.
 * resolveTrackField fills its result in two stages: the type once the class is accepted, then
 * field and width together after every check has passed. An empty answer alone therefore does not
 * mean success; a non-null out.field does.
 */
#include "engine/anim/TrackField.h"

#include "engine/anim/AnimationClip.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

int animatedWidth(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
        case ValueKind::Int:
        case ValueKind::Int64:
        case ValueKind::Float:
        case ValueKind::Double:
            return 1;
        case ValueKind::Vec2:
            return 2;
        case ValueKind::Vec3:
            return 3;
        case ValueKind::Vec4:
        case ValueKind::Quat:
            return 4;
        default:
            return 0;
    }
}

std::string resolveTrackField(const PropertyTrack& track, TrackField& out) {
    out = {};
    const TypeRegistry& registry = TypeRegistry::shared();
    const TypeInfo* type = registry.find(track.component);
    if (!type) return {};
    const TypeInfo* component = registry.find<Component>();
    const TypeInfo* object = registry.find<GameObject>();
    // GameObject has to match exactly, while a class derived from Component passes through isA.
    if (type != object && !(component && type->isA(*component)))
        return "\"" + track.component + "\" is neither a component class nor GameObject";
    out.type = type;
    const FieldInfo* field = type->findField(track.field);
    if (!field) return type->name() + " has no field \"" + track.field + "\"";
    if (!field->writable()) return field->describe() + " is read-only";
    // A type with `any` set gets width 0 without a look at its kind.
    const int width = field->type().any ? 0 : animatedWidth(field->type().kind);
    if (width == 0) return field->describe() + " is not a number, vector, quaternion or colour";
    if (width == 1 && track.index >= 0) return field->describe() + " is a single number: it takes no index";
    if (width > 1 && track.index < 0)
        return field->describe() + " needs an index (0 to " + std::to_string(width - 1) + ")";
    // Single numbers cannot fail here, as an index on them was refused above. On a Vec3, index 3
    // fails with the range 0 to 2.
    if (track.index >= width)
        return field->describe() + " has no index " + std::to_string(track.index) + " (0 to " +
               std::to_string(width - 1) + ")";
    out.field = field;
    out.width = width;
    return {};
}

}  // namespace eng
