#pragma once
// Which registered field a track drives, looked up by its class and field names, and whether a
// clip can drive it: a writable field of bool, int, float or double kind, or one component
// of a vector, quaternion or colour field.

#include <string>

#include "engine/reflect/TypeInfo.h"

namespace eng {

struct PropertyTrack;

struct TrackField {
    const TypeInfo* type = nullptr;  // the component class, or GameObject's
    const FieldInfo* field = nullptr;
    int width = 0;  // 1 for single numbers, 2 to 4 for vectors, quaternions and colours
};

// How many numbers a field of this kind holds for a clip; 0 when a clip cannot drive it.
int animatedWidth(ValueKind kind);

// Looks the track up. Without a registered class of that name `type` stays null and the
// answer is empty; any other problem (no such field, a read-only one, a kind a clip cannot
// drive, an index that does not fit it) is described in the answer.
std::string resolveTrackField(const PropertyTrack& track, TrackField& out);

}  // namespace eng
