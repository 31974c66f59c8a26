#pragma once
// A clip's tracks tied to the fields of one animated object and its children. The names in the
// tracks are looked up once, when binding; applying a pose then only evaluates curves and
// writes fields. Tracks of one field are written together, in one write. A field whose
// components are not all animated keeps the others as they are, and the clip reuses what it
// wrote last when nothing else has changed the field since: a field whose read-back differs
// from what was written (Euler angles) would otherwise drift. (The first write of such a field
// builds on its read-back: Euler angles with x beyond ±90 degrees come back as their other
// form, so clips that turn objects set all three angles, or the quaternion.)
//
// Transform's local position, rotation, Euler angles and scale are written directly, without
// going through the registry: they are what most clips drive.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace eng {

class GameObject;
class Transform;

class ClipBinding {
public:
    ClipBinding() = default;
    // Tracks whose object, component or field cannot be found are left out, each with a
    // warning in the log naming the clip, the track and the object. The clip must outlive the
    // binding.
    ClipBinding(const AnimationClip& clip, GameObject& root);

    // Writes the clip's pose at clipTime seconds. Targets destroyed since binding are skipped.
    void apply(float clipTime);
    std::size_t boundFields() const { return fields_.size(); }

private:
    enum class Direct : std::uint8_t { None, LocalPosition, LocalRotation, LocalEuler, LocalScale };
    struct BoundField {
        Ref<Object> target;
        const FieldInfo* field = nullptr;
        ValueKind kind = ValueKind::None;
        int width = 1;
        std::array<const Curve*, 4> curves{};  // null where a component is not animated
        bool whole = true;                     // every component animated
        Value written, readBack;               // for fields animated in part
        // Transform fields written directly, and what was written (Euler angles or a
        // quaternion) with the rotation that made.
        Direct direct = Direct::None;
        Transform* transform = nullptr;
        glm::vec3 writtenEuler{0};
        glm::quat writtenRotation{1, 0, 0, 0}, rotationAfter{1, 0, 0, 0};
        bool wrote = false;
    };
    void write(BoundField& f, float clipTime);
    void writeTransform(BoundField& f, float clipTime);
    static Direct directOf(const FieldInfo& field);
    static void drop(BoundField& f, const std::string& error);

    std::vector<BoundField> fields_;
};

}  // namespace eng
