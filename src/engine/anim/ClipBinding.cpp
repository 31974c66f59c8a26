/*
 * Resolves a clip's tracks to fields of live objects once, then writes a pose by evaluating their
 * curves. The constructor gathers the tracks of one field on one target into a single BoundField,
 * and apply hands each of these to write. Transform fields branch off to writeTransform, and the
 * rest are read and set through their FieldInfo. Both routes fill components that have no curve
 * from a base value, preferring what they wrote last if the field is unchanged since. A field that
 * fails is dropped by clearing its target, which later writes skip.
 */
#include "engine/anim/ClipBinding.h"

#include <cmath>
#include <cstdint>

#include "engine/anim/TrackField.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// The object a track names: the component of its class on the object at its path, or that
// object itself for GameObject tracks.
Object* findTarget(GameObject& root, const PropertyTrack& track, const TrackField& field,
                   std::string& problem) {
    GameObject* object = &root;
    if (!track.path.empty()) {
        Transform* t = root.transform().Find(track.path);
        if (!t) {
            problem = "no child \"" + track.path + "\"";
            return nullptr;
        }
        object = &t->gameObject();
    }
    if (field.type == TypeRegistry::shared().find<GameObject>()) return object;
    // The first match in component order wins, and a derived class matches too. Of two components
    // of one class, only the first is animated.
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component& c = object->componentAt(i);
        if (c.typeInfo().isA(*field.type)) return &c;
    }
    problem = "\"" + object->name() + "\" has no " + field.type->name();
    return nullptr;
}

// Component i of a vector, quaternion (x, y, z, w) or colour Value, which must be of that kind.
float& slot(glm::vec2& v, int i) {
    return v[i];
}
float& slot(glm::vec3& v, int i) {
    return v[i];
}
float& slot(glm::vec4& v, int i) {
    return v[i];
}
// Named members are used because the order behind glm's quaternion index depends on how glm is
// configured.
float& slot(glm::quat& q, int i) {
    switch (i) {
        case 0:
            return q.x;
        case 1:
            return q.y;
        case 2:
            return q.z;
        default:
            return q.w;
    }
}

// v with its animated components set from their curves.
template <typename V>
V patched(V v, const std::array<const Curve*, 4>& curves, int width, float clipTime) {
    // A component without a curve keeps the value passed in: (1, 2, 3) with only a curve for index
    // 1 that gives 5 becomes (1, 5, 3).
    for (int i = 0; i < width; ++i)
        if (const Curve* c = curves[static_cast<std::size_t>(i)]) slot(v, i) = c->evaluate(clipTime);
    return v;
}

}  // namespace

ClipBinding::ClipBinding(const AnimationClip& clip, GameObject& root) {
    for (const PropertyTrack& track : clip.tracks()) {
        TrackField field;
        std::string problem = resolveTrackField(track, field);
        Object* target = nullptr;
        // Resolving can report no problem and still leave the class unset, so that case gets its
        // own message.
        if (problem.empty() && !field.type) problem = "no registered class \"" + track.component + "\"";
        if (problem.empty()) target = findTarget(root, track, field, problem);
        if (!target) {
            log::warning("clip \"" + clip.name() + "\" on '" + root.name() + "': track " + track.describe() +
                         " is left out: " + problem);
            continue;
        }
        BoundField* bound = nullptr;
        // Tracks for x, y and z arrive one by one; matching both field and target brings them into
        // one entry, while the same field on another child stays separate.
        for (BoundField& f : fields_)
            if (f.field == field.field && f.target.get() == target) bound = &f;
        if (!bound) {
            bound = &fields_.emplace_back();
            bound->target = Ref<Object>(target);
            bound->field = field.field;
            bound->kind = field.field->type().kind;
            bound->width = field.width;
            bound->direct = directOf(*field.field);
            // A non-null transform is what sends write down the direct route.
            if (bound->direct != Direct::None) bound->transform = dynamic_cast<Transform*>(target);
        }
        // A negative index goes to slot 0. The pointer leads into the clip's own track, which is
        // why the clip has to outlive the binding, and a later track for the same component
        // replaces an earlier one.
        bound->curves[static_cast<std::size_t>(track.index < 0 ? 0 : track.index)] = &track.curve;
    }
    // This has to wait until the tracks are gathered, since a later one may fill a gap. A field of
    // width 3 with curves for 0 and 2 only ends up not whole.
    for (BoundField& f : fields_)
        for (int i = 0; i < f.width; ++i)
            f.whole = f.whole && f.curves[static_cast<std::size_t>(i)];
}

ClipBinding::Direct ClipBinding::directOf(const FieldInfo& field) {
    // The owner is compared first so that a field called localPosition on another class still goes
    // through the registry.
    if (&field.owner() != TypeRegistry::shared().find<Transform>()) return Direct::None;
    const std::string& name = field.name();
    if (name == "localPosition") return Direct::LocalPosition;
    if (name == "localRotation") return Direct::LocalRotation;
    if (name == "localEulerAngles") return Direct::LocalEuler;
    if (name == "localScale") return Direct::LocalScale;
    return Direct::None;
}

void ClipBinding::writeTransform(BoundField& f, float clipTime) {
    Transform& t = *f.transform;
    // Another writer changed the rotation since the last write when it is not what that made.
    const bool ours = f.wrote && t.localRotation() == f.rotationAfter;
    try {
        // Position and scale return at once; the two rotation cases break instead, to reach the
        // lines that record the resulting rotation.
        switch (f.direct) {
            case Direct::LocalPosition:
                t.setLocalPosition(
                    patched(f.whole ? glm::vec3(0) : t.localPosition(), f.curves, 3, clipTime));
                return;
            case Direct::LocalScale:
                t.setLocalScale(patched(f.whole ? glm::vec3(0) : t.localScale(), f.curves, 3, clipTime));
                return;
            case Direct::LocalRotation: {
                // The identity is only a filler when the four components are animated. Otherwise
                // the components as last written are preferred to those read back, so that any
                // change made by the setter does not build up from frame to frame.
                const glm::quat base = f.whole ? glm::quat(1, 0, 0, 0)
                                       : ours  ? f.writtenRotation
                                               : t.localRotation();
                f.writtenRotation = patched(base, f.curves, 4, clipTime);
                t.setLocalRotation(f.writtenRotation);
                break;
            }
            case Direct::LocalEuler: {
                // Suppose only x is animated and (100, 0, 0) was written. It may read back as (80,
                // 180, 180), and putting x = 101 into that would give a different rotation;
                // starting from the written angles gives (101, 0, 0).
                const glm::vec3 base = f.whole ? glm::vec3(0) : ours ? f.writtenEuler : t.localEulerAngles();
                f.writtenEuler = patched(base, f.curves, 3, clipTime);
                t.setLocalEulerAngles(f.writtenEuler);
                break;
            }
            case Direct::None:
                return;
        }
    } catch (const std::exception& e) {
        return drop(f, e.what());
    }
    // Taken from the transform after the set rather than from the value passed in, because the
    // next call compares it with what the transform returns then.
    f.rotationAfter = t.localRotation();
    f.wrote = true;
}

// A field that refuses to be read or written (a setter out of its range): said once, then let be.
void ClipBinding::drop(BoundField& f, const std::string& error) {
    log::warning("clip field " + f.field->describe() + ": " + error + "; it is no longer animated");
    // With the target empty, write returns early from now on, so the warning is not repeated each
    // frame.
    f.target.reset();
}

void ClipBinding::apply(float clipTime) {
    for (BoundField& f : fields_)
        write(f, clipTime);
}

void ClipBinding::write(BoundField& f, float clipTime) {
    Object* target = f.target.get();
    // This test must come before f.transform is used: that is a raw pointer, good only while the
    // target lives.
    if (!target) return;
    if (f.transform) return writeTransform(f, clipTime);
    Value next;
    if (f.width == 1) {
        const float v = f.curves[0]->evaluate(clipTime);
        switch (f.kind) {
            case ValueKind::Bool:
                // Exactly 0.5 counts as false.
                next = Value(v > 0.5f);
                break;
            case ValueKind::Int:
                // Rounds to the nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A
                // plain cast would turn 2.999 into 2.
                next = Value(static_cast<int>(std::lround(v)));
                break;
            case ValueKind::Int64:
                next = Value(static_cast<std::int64_t>(std::llround(v)));
                break;
            case ValueKind::Double:
                next = Value(static_cast<double>(v));
                break;
            default:
                next = Value(v);
                break;
        }
    } else {
        Value base;
        if (!f.whole) {
            CallResult current = f.field->get(*target);
            if (!current) return drop(f, current.error());
            // An unchanged read-back means that nobody else has set the field, so the values last
            // written are carried on. Before the first write there are none, and the current value
            // is the base.
            base = current.value() == f.readBack && !f.written.isNone() ? f.written : current.value();
        }
        switch (f.kind) {
            case ValueKind::Vec2:
                next = Value(patched(f.whole ? glm::vec2(0) : base.asVec2(), f.curves, 2, clipTime));
                break;
            case ValueKind::Vec3:
                next = Value(patched(f.whole ? glm::vec3(0) : base.asVec3(), f.curves, 3, clipTime));
                break;
            case ValueKind::Vec4:
                next = Value(patched(f.whole ? glm::vec4(0) : base.asVec4(), f.curves, 4, clipTime));
                break;
            default:
                next = Value(patched(f.whole ? glm::quat(1, 0, 0, 0) : base.asQuat(), f.curves, 4, clipTime));
                break;
        }
    }
    if (CallResult r = f.field->set(*target, next); !r) return drop(f, r.error());
    // Remembered only after a successful set, and only for fields animated in part, since a whole
    // field needs no base.
    if (!f.whole) {
        f.written = std::move(next);
        f.readBack = f.field->get(*target).value();
    }
}

}  // namespace eng
