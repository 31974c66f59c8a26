/*
 * Runs a state machine per layer over the controller's shared, read-only data. bindings_ ties each
 * state's clip to this object, layers_ holds the current state and playhead of each layer, and
 * params_ holds the live parameter values, which all layers share. bindings_ and params_ use the
 * same indices as the controller's lists, so they must be rebuilt whenever the controller changes.
 * advance() steps each layer and then looks for a transition; Play() and transitions both switch
 * states through enter(). Each such change calls changed(), so a step that is under way stops.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// What an empty state plays: nothing, for ever.
const AnimationClip& emptyClip() {
    // Built once and shared, since the playhead is started on a clip even when the state has none.
    static const AnimationClip clip("", 0, AnimWrap::ClampForever, {});
    return clip;
}

const std::string kNoState;

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bound_ = false;
    // Forgetting the earlier run makes the next onEnable start over even with keepStateOnDisable
    // set, because the old state numbers mean nothing in the new controller.
    ranBefore_ = false;
    changed();
    bindings_.clear();
    layers_.clear();
    params_.clear();
    // While disabled the animator stays without layers; onEnable, or an earlier Play or parameter
    // setter, fills them in.
    if (isActiveAndEnabled()) {
        bind();
        startOver();
    }
}

void Animator::setControllerPath(std::string path) {
    // Loaded before anything is changed, so a file that fails to load leaves the old path and
    // controller in place.
    auto loaded = path.empty() ? nullptr : AnimatorController::load(path);
    controllerPath_ = std::move(path);
    setController(std::move(loaded));
}

// Looks up the targets again without touching states, playheads or parameters. changed() stops a
// step under way, whose binding is about to be destroyed.
void Animator::Rebind() {
    bound_ = false;
    changed();
    if (controller_) bind();
}

void Animator::bind() {
    bindings_.clear();
    if (controller_) {
        for (const AnimatorLayer& layer : controller_->layers()) {
            auto& states = bindings_.emplace_back();
            // A state without a clip still gets an empty binding, so that bindings_[layer][state]
            // lines up with the controller's numbering.
            for (const AnimatorState& s : layer.states)
                states.push_back(s.clip ? ClipBinding(*s.clip, gameObject()) : ClipBinding());
        }
    }
    bound_ = true;
}

// Resets the layers and parameters but not the bindings. layers_ must have its full size before
// the loop, because enter() indexes it.
void Animator::startOver() {
    changed();
    layers_.assign(controller_ ? controller_->layers().size() : 0, Layer{});
    params_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        params_.push_back(Param{p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t l = 0; l < layers_.size(); ++l)
        enter(static_cast<int>(l), controller_->layers()[l].defaultState, 0);
    ranBefore_ = true;
}

void Animator::onEnable() {
    AnimatedComponent::onEnable();
    if (!bound_) bind();
    // A kept state resumes where it stopped; without an earlier run there is nothing to resume.
    if (!keepStateOnDisable || !ranBefore_) startOver();
}

void Animator::setSpeed(float speed) {
    // Zero freezes the clip time, but transitions are still tested each frame.
    if (!std::isfinite(speed) || speed < 0)
        throw std::invalid_argument("Animator speed must be a finite value >= 0, got " +
                                    std::to_string(speed));
    speed_ = speed;
}

// Null without a controller, or for a layer that is out of range or not started yet; the public
// queries rely on this for their fallback answers.
const AnimatorState* Animator::stateOf(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    const auto& states = controller_->layers()[static_cast<std::size_t>(layer)].states;
    return &states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)];
}

// The caller guarantees that the layer and state exist. The start time is a multiple of the
// state's length: 0.5 on a 2 second state starts at 1 second. No pose is written here.
void Animator::enter(int layer, int state, float normalizedTime) {
    changed();
    Layer& run = layers_[static_cast<std::size_t>(layer)];
    run.state = state;
    const AnimatorState& s = *stateOf(layer);
    run.head.start(s.clip ? *s.clip : emptyClip(), s.wrap(),
                   static_cast<double>(normalizedTime) * s.length());
}

// Only this overload warns; Play by hash fails silently, as it has no name to show.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (Play(StringToHash(stateName), layer, normalizedTime)) return true;
    log::warning("Animator of '" + gameObject().name() + "': no state \"" + std::string(stateName) + "\"" +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : "") +
                 (controller_ ? "" : " (it has no controller)"));
    return false;
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_ || layer < -1 || layer >= static_cast<int>(controller_->layers().size())) return false;
    // A negative or non-finite start time counts as the beginning of the state and is not an
    // error.
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    if (layers_.empty()) startOver();  // played before its first enable
    // With -1 this covers every layer but stops at the first that has the state; with 1 it covers
    // layer 1 alone.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : layer + 1); ++l) {
        const int state = controller_->layers()[static_cast<std::size_t>(l)].findState(stateHash);
        if (state < 0) continue;
        enter(l, state, normalizedTime);
        return true;
    }
    return false;
}

void Animator::advance(float dt) {
    if (!controller_ || layers_.empty()) return;
    const auto keep = controller_;  // an event may replace the controller while it plays
    for (int l = 0; l < layerCount(); ++l) {
        Layer& run = layers_[static_cast<std::size_t>(l)];
        const AnimatorState& s = *stateOf(l);
        ClipBinding& binding = bindings_[static_cast<std::size_t>(l)][static_cast<std::size_t>(run.state)];
        // The factors multiply: a dt of 0.02 at speed 2 in a state of speed 0.5 moves the clip by
        // 0.02. On false the remaining layers wait for the next frame, because layers_ and
        // bindings_ may have been rebuilt by an event.
        if (!playStep(run.head, binding, static_cast<double>(dt) * speed_ * s.speed)) return;
        takeTransition(l);
    }
}

// All conditions must hold, so a transition without any is held back by its exit time alone, if it
// has one.
bool Animator::holds(const AnimatorTransition& t) const {
    using Test = AnimatorCondition::Test;
    for (const AnimatorCondition& c : t.conditions) {
        const Param& p = params_[static_cast<std::size_t>(c.parameter)];
        const bool isFloat = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                             AnimatorParameterType::Float;
        // Int parameters are compared as floats, so an Int of 3 is Greater than a threshold of
        // 2.5. For Bool and Trigger tests this number goes unused.
        const float number = isFloat ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (c.test) {
            case Test::Trigger:
            case Test::If:
                ok = p.b;
                break;
            case Test::IfNot:
                ok = !p.b;
                break;
            case Test::Greater:
                ok = number > c.threshold;
                break;
            case Test::Less:
                ok = number < c.threshold;
                break;
            case Test::Equals:
                ok = number == c.threshold;
                break;
            case Test::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::takeTransition(int layer) {
    const AnimatorLayer& spec = controller_->layers()[static_cast<std::size_t>(layer)];
    // Both are read before enter() replaces the state and its playhead.
    const int current = layers_[static_cast<std::size_t>(layer)].state;
    const float time = normalizedTime(layer);
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : spec.transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            // Pass 0 looks only at any-state transitions, pass 1 only at those leaving the current
            // state, so an any-state transition wins even if it stands later in the file.
            if (any != (pass == 0) || (!any && t.from != current)) continue;
            bool usesTrigger = false;
            for (const AnimatorCondition& c : t.conditions)
                usesTrigger = usesTrigger || c.test == AnimatorCondition::Test::Trigger;
            // From any state back into the current one would restart it every frame; a trigger
            // is used up, so that restart happens once.
            if (any && t.to == current && !usesTrigger) continue;
            // Exit time counts passes of the state: with 1 on a 2 second state, 1.9 seconds played
            // gives 0.95 and waits, 2.1 gives 1.05 and goes on.
            if (t.exitTime && time < *t.exitTime) continue;
            if (!holds(t)) continue;
            // Triggers are cleared only once the transition is certain, so a failed attempt leaves
            // them set. As layers share parameters, a trigger used by layer 0 is already gone when
            // layer 1 is tested in the same frame.
            for (const AnimatorCondition& c : t.conditions)
                if (c.test == AnimatorCondition::Test::Trigger)
                    params_[static_cast<std::size_t>(c.parameter)].b = false;
            enter(layer, t.to, 0);
            ClipBinding& binding = bindings_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(t.to)];
            // Writes the first pose now; otherwise the object would show the old state's pose
            // until the next frame.
            binding.apply(layers_[static_cast<std::size_t>(layer)].head.clipTime());
            return;
        }
    }
}

// The pointer leads into params_ and is good only until startOver() or setController() rebuilds
// that list, so it should be used at once.
Animator::Param* Animator::parameter(int id, AnimatorParameterType type, const char* caller) {
    if (controller_ && layers_.empty()) startOver();  // set before its first enable
    const int i = controller_ ? controller_->findParameter(id) : -1;
    if (i >= 0 && controller_->parameters()[static_cast<std::size_t>(i)].type == type)
        return &params_[static_cast<std::size_t>(i)];
    log::warning(std::string("Animator of '") + gameObject().name() + "': " + caller + ": " +
                 (i < 0 ? "no such parameter"
                        : "the parameter \"" + controller_->parameters()[static_cast<std::size_t>(i)].name +
                              "\" is of another type"));
    return nullptr;
}

// Const, so it cannot start the layers as parameter() does; before the first start it answers with
// the controller's defaults. An unknown id or a wrong type gives 0 or false, without a warning.
Animator::Param Animator::valueOf(int id, AnimatorParameterType type) const {
    const int i = controller_ ? controller_->findParameter(id) : -1;
    if (i < 0) return {};
    const AnimatorParameter& spec = controller_->parameters()[static_cast<std::size_t>(i)];
    if (spec.type != type) return {};
    if (params_.empty()) return Param{spec.defaultFloat, spec.defaultInt, spec.defaultBool};
    return params_[static_cast<std::size_t>(i)];
}

// Shared by the setters: `member` picks which part of Param the type uses, such as &Param::b for
// both Bool and Trigger.
template <typename V>
bool Animator::setParameter(int id, AnimatorParameterType type, const char* caller, V Param::*member,
                            V value) {
    Param* p = parameter(id, type, caller);
    if (p) p->*member = value;
    return p != nullptr;
}

bool Animator::SetTrigger(int id) {
    return setParameter(id, AnimatorParameterType::Trigger, "SetTrigger", &Param::b, true);
}

bool Animator::ResetTrigger(int id) {
    return setParameter(id, AnimatorParameterType::Trigger, "ResetTrigger", &Param::b, false);
}

bool Animator::SetBool(std::string_view name, bool value) {
    return setParameter(StringToHash(name), AnimatorParameterType::Bool, "SetBool", &Param::b, value);
}

bool Animator::SetFloat(std::string_view name, float value) {
    // A NaN would fail every comparison in holds() except NotEqual, so it never gets into params_.
    if (!std::isfinite(value)) {
        log::warning("Animator of '" + gameObject().name() + "': SetFloat(\"" + std::string(name) +
                     "\") needs a finite value");
        return false;
    }
    return setParameter(StringToHash(name), AnimatorParameterType::Float, "SetFloat", &Param::f, value);
}

bool Animator::SetInteger(std::string_view name, int value) {
    return setParameter(StringToHash(name), AnimatorParameterType::Int, "SetInteger", &Param::i, value);
}

bool Animator::GetBool(std::string_view name) const {
    return valueOf(StringToHash(name), AnimatorParameterType::Bool).b;
}

float Animator::GetFloat(std::string_view name) const {
    return valueOf(StringToHash(name), AnimatorParameterType::Float).f;
}

int Animator::GetInteger(std::string_view name) const {
    return valueOf(StringToHash(name), AnimatorParameterType::Int).i;
}

const std::string& Animator::currentStateName(int layer) const {
    const AnimatorState* s = stateOf(layer);
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    const AnimatorState* s = stateOf(layer);
    return s && s->hash == StringToHash(stateName);
}

// Time played over the state's length, not wrapped: 4.5 seconds in a 2 second state gives 2.25.
// takeTransition() compares exit times with this value.
float Animator::normalizedTime(int layer) const {
    const AnimatorState* s = stateOf(layer);
    if (!s) return 0;
    return static_cast<float>(layers_[static_cast<std::size_t>(layer)].head.played() / s->length());
}

}  // namespace eng
