#pragma once
// A button that plays a named sound at the origin, through the sound gate of every one-shot.

#include <string>

#include "game/ui/VelaButtonToAction.h"

namespace game {

class VelaButtonToSoundPop : public VelaButtonToAction {
public:
    std::string soundName;

    void ButtonAct() override;
};

void describe(eng::TypeBuilder<VelaButtonToSoundPop>& t);

}  // namespace game
