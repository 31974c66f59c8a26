/*
 * Turns names into ids and checks a controller's whole graph of parameters, layers, states and
 * transitions while it is built. The constructor takes over the vectors, fills in each hash from
 * its name and throws at the first fault it meets. Parameters are checked before layers, and a
 * layer's states before its transitions, because conditions index the parameters and transitions
 * index the states. The small state methods settle how a clip is played and how long one pass
 * lasts.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/base/Errors.h"

namespace eng {

// The arithmetic is unsigned so that the multiplication wraps at 32 bits without undefined
// behaviour. The result is then taken as an int, so ids may be negative: an empty name gives
// 2166136261, which becomes -2128831035.
int animatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed,
        // and the same name would get different ids on different platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

AnimWrap AnimatorState::wrap() const {
    const AnimWrap own = clip ? clip->wrap() : AnimWrap::ClampForever;
    const bool repeats = own == AnimWrap::Loop || own == AnimWrap::PingPong;
    // With no override a Once clip becomes ClampForever too, so a state never plays as Once.
    if (!loop) return repeats ? own : AnimWrap::ClampForever;
    // A forced loop makes Once and ClampForever clips start over, but leaves a ping-pong clip
    // turning back.
    if (*loop) return own == AnimWrap::PingPong ? AnimWrap::PingPong : AnimWrap::Loop;
    return AnimWrap::ClampForever;
}

float AnimatorState::length() const {
    return clip && clip->length() > 0 ? clip->length() : 1.0f;
}

int AnimatorLayer::findState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers)
    : parameters_(std::move(parameters)), layers_(std::move(layers)) {
    // Does nothing but throw, so the code after a check may rely on it, as the index into
    // parameters_ below does.
    auto fail = [](const std::string& what) { throw std::invalid_argument("animator controller: " + what); };
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        AnimatorParameter& p = parameters_[i];
        if (p.name.empty()) fail("parameter " + std::to_string(i) + " has no name");
        // Replaces whatever hash the caller passed in.
        p.hash = animatorHash(p.name);
        // Comparing ids rather than names catches repeated names and also two different names that
        // hash alike, which findParameter could not tell apart.
        for (std::size_t j = 0; j < i; ++j)
            if (parameters_[j].hash == p.hash)
                fail("parameters \"" + parameters_[j].name + "\" and \"" + p.name + "\" have one id");
        if (!std::isfinite(p.defaultFloat)) fail("parameter \"" + p.name + "\": the default must be finite");
    }
    if (layers_.empty()) fail("no layers");
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        AnimatorLayer& layer = layers_[l];
        const std::string where = "layer \"" + layer.name + "\": ";
        if (layer.states.empty()) fail(where + "no states");
        const int stateCount = static_cast<int>(layer.states.size());
        if (layer.defaultState < 0 || layer.defaultState >= stateCount)
            fail(where + "the default state is not one of its states");
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            AnimatorState& s = layer.states[i];
            if (s.name.empty()) fail(where + "state " + std::to_string(i) + " has no name");
            s.hash = animatorHash(s.name);
            for (std::size_t j = 0; j < i; ++j)
                if (layer.states[j].hash == s.hash)
                    fail(where + "states \"" + layer.states[j].name + "\" and \"" + s.name +
                         "\" have one id");
            // A speed of 0 is accepted; NaN and infinity fail the first test.
            if (!std::isfinite(s.speed) || s.speed < 0)
                fail(where + "state \"" + s.name + "\": the speed must be a finite number >= 0");
        }
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            const AnimatorTransition& t = layer.transitions[i];
            const std::string tw = where + "transition " + std::to_string(i) + ": ";
            // kAnyState is -1, so it has to be let through before the range test, which would
            // reject it.
            if (t.from != AnimatorTransition::kAnyState && (t.from < 0 || t.from >= stateCount))
                fail(tw + "it leaves no state of the layer");
            if (t.to < 0 || t.to >= stateCount) fail(tw + "it leads to no state of the layer");
            // This asks whether an exit time is present, not whether it is above 0: an exit time
            // of 0 is enough.
            if (t.conditions.empty() && !t.exitTime) fail(tw + "it needs a condition or an exit time");
            if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0))
                fail(tw + "the exit time must be a finite number >= 0");
            for (const AnimatorCondition& c : t.conditions) {
                if (c.parameter < 0 || c.parameter >= static_cast<int>(parameters_.size()))
                    fail(tw + "a condition names no parameter");
                const AnimatorParameterType type = parameters_[static_cast<std::size_t>(c.parameter)].type;
                // Trigger, If/IfNot and Equals/NotEqual each take one parameter type; what
                // remains, Greater and Less, takes Int or Float. Equals on a Float parameter is
                // therefore refused, while Less on it passes.
                const bool fits =
                    c.test == AnimatorCondition::Test::Trigger ? type == AnimatorParameterType::Trigger
                    : c.test == AnimatorCondition::Test::If || c.test == AnimatorCondition::Test::IfNot
                        ? type == AnimatorParameterType::Bool
                    : c.test == AnimatorCondition::Test::Equals || c.test == AnimatorCondition::Test::NotEqual
                        ? type == AnimatorParameterType::Int
                        : type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
                if (!fits)
                    fail(tw + "the condition on \"" +
                         parameters_[static_cast<std::size_t>(c.parameter)].name +
                         "\" does not suit its type");
                if (!std::isfinite(c.threshold)) fail(tw + "a condition's threshold must be finite");
            }
        }
    }
}

int AnimatorController::findParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
