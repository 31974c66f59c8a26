#pragma once
// The one-purpose members of the family: an object that opens with its default clip, one that
// carries an id for the screens that look it up, and a switch a clip can turn off.

#include <string>

#include "engine/scene/Component.h"
#include "game/ui/VelaObject.h"

namespace game {

// Startup activates the object and plays its clip player's default clip, if it has one; Quit
// deactivates it.
class VelaSimpleObject : public VelaObject {
public:
    using VelaObject::Startup;
    void Startup() override;
    void Quit() override;
};

class VelaObjectWithID : public VelaObject {
public:
    std::string objectID;
};

// TurnOff (a keyframe operation, say) deactivates its object.
class VelaObjectTurn : public eng::Component {
public:
    void TurnOff();
};

void describe(eng::TypeBuilder<VelaSimpleObject>& t);
void describe(eng::TypeBuilder<VelaObjectWithID>& t);
void describe(eng::TypeBuilder<VelaObjectTurn>& t);

}  // namespace game
