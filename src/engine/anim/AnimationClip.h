#pragma once
// An animation clip: curves that drive registered fields of an object and of its children over
// `length` seconds, and keyframe events that call operations on the animated object by name.
//
// File form (JSON, under data/anim; every key but "tracks" optional):
//
//   {
//     "name": "dialogOpen",            the clip's name (default: the file name without ".json")
//     "length": 0.5,                   seconds (default: the last key or event time)
//     "wrap": "once",                  "once", "loop", "pingpong" or "clampforever"
//     "tracks": [
//       {"path": "Panel/Icon",         a child path from the animated object ("" or absent: itself)
//        "component": "Transform",     a registered component class, or "GameObject"
//        "field": "localScale",        a registered field of bool, int, float, double, vector,
//        "index": "x",                 quaternion or colour kind; vectors, quaternions and colours
//                                      need an index: 0-3 or "x" "y" "z" "w" / "r" "g" "b" "a"
//        "curve": {"keys": [[0, 0], [0.5, 1]]}}        Curve.h's form
//     ],
//     "events": [
//       {"time": 0.5, "operation": "ActionEnd"},       sent as a message to the animated object
//       {"time": 0.2, "operation": "SoundPop", "arg": "click"}   with a number, bool or text
//     ]
//   }
//
// Anything else (an unknown key, a wrong kind, a field animated twice, an event outside the
// clip) is a DataError "<file>: track 2 (Panel/Icon Transform.localScale): <what>". A track
// whose class is registered is checked against its field at load; others when the clip is bound.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/reflect/Value.h"

namespace eng {

class Resources;

// What a clip does at its end: stop (Once), start again, turn back, or hold the last pose and
// keep playing (ClampForever).
enum class AnimWrap { Once, Loop, PingPong, ClampForever };

// One animated number: a field of a component (or of the GameObject itself) on the object at
// `path`, or one component of that field when it is a vector, quaternion or colour.
struct PropertyTrack {
    std::string path;
    std::string component;
    std::string field;
    int index = -1;  // -1 for a field that is a single number
    Curve curve;

    // "Panel/Icon Transform.localScale.x", for messages.
    std::string describe() const;
};

// Calls `operation` on the animated object (SendMessage, no receiver required) when playback
// passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    std::optional<Value> arg;
};

class AnimationClip {
public:
    // Checks the whole clip: a finite length >= 0 (a negative one means "the last key or
    // event time"), known index ranges, no field animated twice, events inside the clip with
    // an operation name. Throws std::invalid_argument naming the track or event.
    AnimationClip(std::string name, float length, AnimWrap wrap, std::vector<PropertyTrack> tracks,
                  std::vector<AnimationEvent> events = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    AnimWrap wrap() const { return wrap_; }
    const std::vector<PropertyTrack>& tracks() const { return tracks_; }
    // Ordered by time; events of one time keep their order.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The file form above; `source` names the file in errors and gives the default name.
    static AnimationClip fromJson(const nlohmann::json& j, const std::string& source);
    // A clip file through the resource cache. DataError naming the file when it is missing or bad.
    static std::shared_ptr<const AnimationClip> load(Resources& resources, std::string_view path);
    static std::shared_ptr<const AnimationClip> load(std::string_view path);

private:
    std::string name_;
    float length_;
    AnimWrap wrap_;
    std::vector<PropertyTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

// "once", "loop", "pingpong", "clampforever"; nullopt for anything else.
std::optional<AnimWrap> animWrapFromName(std::string_view name);

}  // namespace eng
