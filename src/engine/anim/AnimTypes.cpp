/*
 * Maps the names used in data and messages to members of the two animation components. Entries
 * made with `property` go through a getter and setter, so setting one runs the setter's code,
 * while `field` entries name the data member itself. The names are what files and messages refer
 * to, so changing one here breaks those that use it.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

void describe(TypeBuilder<Animator>& t) {
    t.name("Animator").base<Component>();
    t.property("controller", &Animator::controllerPath, &Animator::setControllerPath);
    t.property("speed", &Animator::speed, &Animator::setSpeed);
    t.property("updateMode", &Animator::updateMode, &Animator::setUpdateMode);
    t.field("keepStateOnDisable", &Animator::keepStateOnDisable);
    t.method("Play", &Animator::playByName);
    t.method("SetTrigger", &Animator::setTriggerByName);
    t.method("ResetTrigger", &Animator::resetTriggerByName);
    t.method("Rebind", &Animator::Rebind);
    // The plus turns the lambda into a plain function pointer.
    t.method(
        "StringToHash", +[](const std::string& name) { return Animator::StringToHash(name); });
}

void describe(TypeBuilder<ClipPlayer>& t) {
    t.name("ClipPlayer").base<Component>();
    t.property("clip", &ClipPlayer::clipPath, &ClipPlayer::setClipPath);
    t.property("clips", &ClipPlayer::clipPaths, &ClipPlayer::setClipPaths);
    t.field("playAutomatically", &ClipPlayer::playAutomatically);
    t.property("updateMode", &ClipPlayer::updateMode, &ClipPlayer::setUpdateMode);
    // The cast picks the overload without arguments; playing a clip by name is registered
    // separately as PlayClip.
    t.method("Play", static_cast<bool (ClipPlayer::*)()>(&ClipPlayer::Play));
    t.method("PlayClip", &ClipPlayer::playByName);
    t.method("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));
    t.method("IsPlaying", &ClipPlayer::isPlayingAny);
}

void registerAnimTypes() {
    registerSceneTypes();
    registerTypes<Animator, ClipPlayer>();
}

}  // namespace eng
