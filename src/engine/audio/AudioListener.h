#pragma once
// The ears of the scene, usually on the camera. The first active listener hears; without one
// the listener stands at the origin looking along +z.

#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(TypeBuilder<AudioListener>& t);

}  // namespace eng
