#pragma once
// What an Animator plays: parameters, and layers of named states (each a clip with a speed and
// a loop choice) joined by transitions on parameter conditions and on exit time.
//
// File form (JSON, under data/anim):
//
//   {
//     "parameters": [{"name": "exitTrigger", "type": "trigger"},
//                    {"name": "open", "type": "bool", "default": true},      also "int", "float"
//     "layers": [{
//       "name": "Base",                                   default: "Layer <n>"
//       "default": "open",                                default: the first state
//       "states": [{"name": "open", "clip": "anim/dialog_open.json",   a clip file, or the clip
//                   "speed": 1, "loop": false},                        itself; none: an empty state
//                  {"name": "close", "clip": {...}}],
//       "transitions": [{"from": "open", "to": "close",                 "from": "any": any state
//                        "conditions": [{"trigger": "exitTrigger"}],
//                        "exitTime": 0.9}]                              normalized time
//     }]
//   }
//
// A condition is {"trigger": p}, {"bool": p, "is": true}, {"int": p, "equals" | "notEqual" |
// "greater" | "less": n} or {"float": p, "greater" | "less": x}. A transition needs a condition
// or an exit time (one with neither would fire every frame). A state's "loop" overrides its
// clip's wrap mode: true loops (ping-pong clips keep turning back), false plays once and holds
// the last pose; without it, looping and ping-pong clips loop and the others hold. Faults are a
// DataError naming the file, the layer and the state or transition.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class Resources;

// The id of a parameter or state name (32-bit FNV-1a), what the game keeps instead of the text.
int animatorHash(std::string_view name);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;  // animatorHash(name)
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Test { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;  // index into the controller's parameters
    Test test = Test::Trigger;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index in the layer
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalized time of `from` at or after which it may fire
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state
    float speed = 1;
    std::optional<bool> loop;

    // How the state plays its clip, from `loop` and the clip's wrap mode.
    AnimWrap wrap() const;
    // Seconds of one pass: the clip's length, or 1 for an empty state or a clip of length 0
    // (so that normalized time still moves on).
    float length() const;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // The state's index, or -1.
    int findState(int hash) const;
};

class AnimatorController {
public:
    // Checks indices, speeds (finite, >= 0), exit times (finite, >= 0), names (states unique in
    // a layer, parameters unique) and the transition rule above; std::invalid_argument naming
    // what is wrong.
    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    // Index of the parameter, or -1.
    int findParameter(int hash) const;

    // The file form above. Clip files named by states load through `resources`.
    static AnimatorController fromJson(const nlohmann::json& j, const std::string& source,
                                       Resources& resources);
    static std::shared_ptr<const AnimatorController> load(Resources& resources, std::string_view path);
    static std::shared_ptr<const AnimatorController> load(std::string_view path);

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace eng
