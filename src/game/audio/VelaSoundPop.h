#pragma once
// Plays a named sound at the origin each time its object is enabled (panels, pop-ups).

#include <string>

#include "engine/scene/Component.h"

namespace game {

class VelaSoundPop : public eng::Component {
public:
    std::string soundName;

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<VelaSoundPop>& t);

// AudioProvider, VelaAudioControl and VelaSoundPop in the type registry; again changes nothing.
void registerAudioTypes();

}  // namespace game
