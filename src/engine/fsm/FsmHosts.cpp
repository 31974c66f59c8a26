/*
 * Keeps the current host of each kind in a file-local pointer, null until one is installed. The
 * pointers own nothing, and a later install() simply replaces the earlier host.
 */
#include "engine/fsm/FsmHosts.h"

namespace eng {

namespace {
NamedObjectHost* namedObjects = nullptr;
AnimationHost* animations = nullptr;
}  // namespace

NamedObjectHost* NamedObjectHost::current() {
    return namedObjects;
}
void NamedObjectHost::install(NamedObjectHost* host) {
    namedObjects = host;
}

AnimationHost* AnimationHost::current() {
    return animations;
}
void AnimationHost::install(AnimationHost* host) {
    animations = host;
}

}  // namespace eng
