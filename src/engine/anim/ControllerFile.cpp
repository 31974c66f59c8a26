// The file form of an animator controller (AnimatorController.h).

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Errors.h"
#include "engine/scene/DataFile.h"
#include "engine/store/Resources.h"

namespace eng {

namespace {

using anim_json::ObjectReader;

// A parameter's place in the returned list is the index that conditions store, so the order of the
// file is kept.
std::vector<AnimatorParameter> parametersFromJson(const ObjectReader& root) {
    std::vector<AnimatorParameter> out;
    const nlohmann::json& list = root.array("parameters");
    for (std::size_t i = 0; i < list.size(); ++i) {
        ObjectReader in(list[i], root.where() + ": parameter " + std::to_string(i),
                        {"name", "type", "default"});
        AnimatorParameter p;
        p.name = in.text("name");
        // A second reader over the same object, so that problems found from here on are reported
        // under the parameter's name instead of its number.
        ObjectReader named(list[i], root.where() + ": parameter \"" + p.name + "\"",
                           {"name", "type", "default"});
        const std::string type = named.text("type");
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = named.number("default", 0.0f);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            p.defaultInt = named.integer("default", 0);
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = named.flag("default", false);
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
            // The key alone is refused, whatever value it holds.
            if (named.has("default")) named.fail("default", "a trigger has no default");
        } else {
            named.fail("type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Linear search in which the first match wins. An unknown name ends in in.fail, which has to
// throw, as no value is returned after it.
int parameterIndex(const std::vector<AnimatorParameter>& params, const std::string& name,
                   const ObjectReader& in, std::string_view key) {
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    in.fail(key, "no parameter \"" + name + "\"");
}

// The first key found of "trigger", "bool", then "int" or "float" picks the kind of test, and its
// value names the parameter. For example, {"float": "pace", "greater": 0.5} becomes the index of
// "pace" with Test::Greater and a threshold of 0.5.
AnimatorCondition conditionFromJson(const nlohmann::json& j, const std::string& where,
                                    const std::vector<AnimatorParameter>& params) {
    using Test = AnimatorCondition::Test;
    ObjectReader in(j, where,
                    {"trigger", "bool", "is", "int", "float", "equals", "notEqual", "greater", "less"});
    AnimatorCondition c;
    if (in.has("trigger")) {
        c.parameter = parameterIndex(params, in.text("trigger"), in, "trigger");
        c.test = Test::Trigger;
    } else if (in.has("bool")) {
        c.parameter = parameterIndex(params, in.text("bool"), in, "bool");
        // Without "is" the condition asks for true; "is": false turns it into IfNot.
        c.test = in.flag("is", true) ? Test::If : Test::IfNot;
    } else if (in.has("int") || in.has("float")) {
        const char* key = in.has("int") ? "int" : "float";
        c.parameter = parameterIndex(params, in.text(key), in, key);
        // Each test present overwrites the one before, but the count refuses both none and
        // several, so a condition that gets through holds exactly the test the file gave.
        int tests = 0;
        for (auto [name, test] : {std::pair{"equals", Test::Equals}, std::pair{"notEqual", Test::NotEqual},
                                  std::pair{"greater", Test::Greater}, std::pair{"less", Test::Less}})
            if (in.has(name)) {
                c.test = test;
                c.threshold = in.number(name);
                ++tests;
            }
        if (tests != 1) in.fail(key, "needs one of \"equals\", \"notEqual\", \"greater\", \"less\"");
    } else {
        throw DataError(where + ": expected \"trigger\", \"bool\", \"int\" or \"float\"");
    }
    return c;
}

int stateIndex(const std::vector<AnimatorState>& states, const std::string& name, const ObjectReader& in,
               std::string_view key) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    in.fail(key, "no state \"" + name + "\" in the layer");
}

// The clip is either a string, loaded through resources, or an inline definition parsed on the
// spot and owned by this state. Without a "clip" key s.clip stays as it was initialised.
AnimatorState stateFromJson(const nlohmann::json& j, const std::string& where, Resources& resources) {
    ObjectReader first(j, where, {"name", "clip", "speed", "loop"});
    AnimatorState s;
    s.name = first.text("name");
    ObjectReader in(j, where + ": state \"" + s.name + "\"", {"name", "clip", "speed", "loop"});
    if (const nlohmann::json* clip = in.find("clip")) {
        if (clip->is_string()) {
            // A failed load is reported again through this reader, so the message tells which
            // state asked for the clip as well as what went wrong with it.
            try {
                s.clip = AnimationClip::load(resources, clip->get<std::string>());
            } catch (const DataError& e) {
                in.fail("clip", e.what());
            }
        } else {
            s.clip =
                std::make_shared<const AnimationClip>(AnimationClip::fromJson(*clip, in.where() + ": clip"));
        }
    }
    s.speed = in.number("speed", 1.0f);
    // Zero passes; only negative speeds are refused.
    if (s.speed < 0) in.fail("speed", "must be >= 0");
    // An absent key leaves s.loop as AnimatorState initialises it instead of forcing it to false.
    if (in.has("loop")) s.loop = in.flag("loop", false);
    return s;
}

// States are read before "default" and the transitions, because both name states and are stored as
// indices into layer.states. Names are looked up within this layer only, so a transition cannot
// lead into another layer.
AnimatorLayer layerFromJson(const nlohmann::json& j, const std::string& where, std::size_t n,
                            Resources& resources, const std::vector<AnimatorParameter>& params) {
    const std::initializer_list<std::string_view> keys = {"name", "default", "states", "transitions"};
    AnimatorLayer layer;
    // Read with a reader that knows only the layer's number, since the name is not known yet. A
    // layer without a name gets one from its place in the list, such as "Layer 0" for the first.
    layer.name = ObjectReader(j, where + ": layer " + std::to_string(n), keys)
                     .text("name", "Layer " + std::to_string(n));
    ObjectReader in(j, where + ": layer \"" + layer.name + "\"", keys);
    const nlohmann::json& states = in.array("states");
    if (states.empty()) in.fail("states", "a layer needs at least one state");
    for (const auto& s : states)
        layer.states.push_back(stateFromJson(s, in.where(), resources));
    if (in.has("default")) layer.defaultState = stateIndex(layer.states, in.text("default"), in, "default");
    const nlohmann::json& transitions = in.array("transitions");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        ObjectReader t(transitions[i], in.where() + ": transition " + std::to_string(i),
                       {"from", "to", "conditions", "exitTime"});
        AnimatorTransition tr;
        const std::string from = t.text("from");
        // "any" is reserved here: it is taken as kAnyState before the states are searched, so a
        // state of that name cannot be picked as a source. "to" has no such case and looks "any"
        // up like every other name.
        tr.from = from == "any" ? AnimatorTransition::kAnyState : stateIndex(layer.states, from, t, "from");
        tr.to = stateIndex(layer.states, t.text("to"), t, "to");
        const nlohmann::json& conditions = t.array("conditions");
        for (std::size_t c = 0; c < conditions.size(); ++c)
            tr.conditions.push_back(
                conditionFromJson(conditions[c], t.where() + ": condition " + std::to_string(c), params));
        // Set only when given, so that a transition without an exit time stays distinct from one
        // with an exit time of 0, as far as AnimatorTransition's initial value tells them apart.
        if (t.has("exitTime")) tr.exitTime = t.number("exitTime");
        layer.transitions.push_back(std::move(tr));
    }
    return layer;
}

}  // namespace

// Parameters come first because the conditions inside the layers are resolved to indices into
// them. Both lists are then moved into the controller together, which keeps those indices valid.
AnimatorController AnimatorController::fromJson(const nlohmann::json& j, const std::string& source,
                                                Resources& resources) {
    ObjectReader in(j, source, {"parameters", "layers"});
    std::vector<AnimatorParameter> params = parametersFromJson(in);
    // Asks for presence only; an empty list passes on to the constructor.
    if (!in.has("layers")) in.fail("layers", "missing");
    std::vector<AnimatorLayer> layers;
    const nlohmann::json& list = in.array("layers");
    for (std::size_t i = 0; i < list.size(); ++i)
        layers.push_back(layerFromJson(list[i], source, i, resources, params));
    // What the constructor refuses comes out as a DataError that names the source, like the other
    // problems found in the file.
    try {
        return AnimatorController(std::move(params), std::move(layers));
    } catch (const std::invalid_argument& e) {
        throw DataError(source + ": " + e.what());
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::load(Resources& resources,
                                                                   std::string_view path) {
    // The lambda carries resources along, so clips named inside the controller are loaded through
    // the same Resources as the controller itself.
    return loadDataFile<AnimatorController>(resources, path,
                                            [&resources](const nlohmann::json& j, const std::string& source) {
                                                return fromJson(j, source, resources);
                                            });
}

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view path) {
    return load(Resources::shared(), path);
}

}  // namespace eng
