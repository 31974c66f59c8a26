#pragma once
// The base of the components that play clips (Animator, ClipPlayer): while enabled they belong
// to the AnimationSystem, which advances them once a frame by game time, or by real time in
// UnscaledTime mode (so a dialog animates while the game is paused).

#include "engine/scene/Component.h"

namespace eng {

class ClipBinding;
class ClipPlayhead;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

protected:
    // Subclasses that override these call them too.
    void onEnable() override;
    void onDisable() override;

    // One frame of dt seconds on the clock of the update mode.
    virtual void advance(float dt) = 0;

    // Moves `head` on by dt, writes the pose through `binding`, and sends the events passed.
    // False when an event changed the playback (see changed()) or switched this component
    // off: the caller stops there, since what it was walking may be gone.
    bool playStep(ClipPlayhead& head, ClipBinding& binding, double dt);
    // Marks a change of what is playing, so a step under way stops before its next event.
    void changed() { ++generation_; }

private:
    friend class AnimationSystem;

    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    unsigned generation_ = 0;
    int slot_ = -1;  // place in the system's list
};

}  // namespace eng
