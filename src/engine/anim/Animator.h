#pragma once
// Plays an AnimatorController on its object: in each layer one state at a time, its clip
// driving fields of the object and its children, its keyframe events sent to the object as
// messages, and transitions taken on parameter conditions and exit times.
//
// Each frame, layer by layer: the state moves on by the frame's time × `speed` × the state's
// speed, its pose is written, its events go out, and then at most one transition is taken (any-
// state transitions first, then the state's own, in file order); the new state shows its first
// pose in that frame. Transitions switch at once (no cross-fade). A trigger stays set until a
// transition uses it or it is reset. Later layers write over earlier ones.
//
// When enabled the animator starts over, every layer in its default state with the parameters
// at their defaults, unless keepStateOnDisable is set and it has run before.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"

namespace eng {

class Animator final : public AnimatedComponent {
public:
    static int StringToHash(std::string_view name) { return animatorHash(name); }

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Binds the controller's clips to this object (children are looked up now: call Rebind after
    // building the tree differently) and starts over. Null clears it.
    void setController(std::shared_ptr<const AnimatorController> controller);
    // The controller file, through Resources::shared(); "" clears. DataError for a bad file.
    const std::string& controllerPath() const { return controllerPath_; }
    void setControllerPath(std::string path);
    void Rebind();

    // Plays the state from normalizedTime (0: its start) on the layer, or on the first layer that
    // has it when layer is -1; the pose follows in the next animation step. False, with a
    // warning, when there is no such state or layer.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    bool Play(int stateHash, int layer = -1, float normalizedTime = 0);

    // Parameters by name or id. Setters answer false, with a warning, for a parameter the
    // controller does not have or that is of another type; getters give the default then.
    bool SetTrigger(std::string_view name) { return SetTrigger(StringToHash(name)); }
    bool SetTrigger(int id);
    bool ResetTrigger(std::string_view name) { return ResetTrigger(StringToHash(name)); }
    bool ResetTrigger(int id);
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // "" without a controller or for a layer it does not have.
    const std::string& currentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    // Passes of the current state so far: 0.5 halfway through the first, 2.25 a quarter into the
    // third loop. A state that holds its last pose goes on counting.
    float normalizedTime(int layer = 0) const;

    float speed() const { return speed_; }
    // A finite value >= 0; std::invalid_argument otherwise.
    void setSpeed(float speed);
    bool keepStateOnDisable = false;

protected:
    void onEnable() override;
    void advance(float dt) override;

private:
    friend void describe(TypeBuilder<Animator>& t);
    struct Layer {
        int state = 0;
        ClipPlayhead head;
    };
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void bind();
    void startOver();
    void enter(int layer, int state, float normalizedTime);
    void takeTransition(int layer);
    bool holds(const AnimatorTransition& t) const;
    const AnimatorState* stateOf(int layer) const;
    // The parameter of that id and type, or null with a warning.
    Param* parameter(int id, AnimatorParameterType type, const char* caller);
    template <typename V>
    bool setParameter(int id, AnimatorParameterType type, const char* caller, V Param::*member, V value);
    // Its value; the defaults for a parameter it does not have (or of another type).
    Param valueOf(int id, AnimatorParameterType type) const;
    // For calls by name.
    bool playByName(const std::string& state) { return Play(state); }
    bool setTriggerByName(const std::string& name) { return SetTrigger(name); }
    bool resetTriggerByName(const std::string& name) { return ResetTrigger(name); }

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerPath_;
    std::vector<std::vector<ClipBinding>> bindings_;  // per layer, per state
    std::vector<Layer> layers_;
    std::vector<Param> params_;
    float speed_ = 1;
    bool bound_ = false;
    bool ranBefore_ = false;
};

void describe(TypeBuilder<Animator>& t);

}  // namespace eng
