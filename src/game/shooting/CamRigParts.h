#pragma once
// What the shot-camera pieces share: the fired arrow, taking a pose, playing a rig's clip, the
// slot of a single instance, a lens borrowed for a view.

#include <string>

#include "engine/reflect/Object.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The transform of the arrow fired last; null before one or once it is gone.
eng::Transform* FiredArrow();
// `to` takes the world position and rotation of `from`.
void TakePose(eng::Transform& to, const eng::Transform& from);
// Plays the state on the object's animator; nothing without an animation system or a state.
void PlayRigAnimation(eng::GameObject& rig, const std::string& state);

// Sets the field of view through the director when there is one, else on the camera (if any).
void SetLens(eng::Camera* cam, float fov);

// The field of view a view takes for a while and gives back: the one the director was heading for
// (or, without a director, the camera's) when it was first taken. A view's lens must not outlive
// it, or the next aim is taken through it.
class LensLoan {
public:
    // Remembers the lens unless one is out already.
    void Take(eng::Camera* cam);
    // Puts the remembered lens back; nothing when none is out.
    void GiveBack(eng::Camera* cam);
    // Keeps the lens as it is now (the view set the one to aim with itself).
    void Forget() { out_ = false; }

private:
    bool out_ = false;
    float lens_ = 0;
};

// The slot of a camera piece's single instance; a destroyed one reads null.
template <typename T>
eng::Ref<T>& InstanceSlot() {
    static eng::Ref<T> slot;
    return slot;
}

}  // namespace game
