#pragma once
// Small pieces shared by the room, the shops and the outfits: objects by their scene name,
// localized captions, and anchors filled with an item's model by template name.

#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/UiParts.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class DataClass;
struct UserData;

namespace shopparts {

// The data singleton and its live profile; null when either is missing.
UserData* liveProfile();
// The sale share of the tuning record; 0 without a data singleton.
float saleRate();
// The named object through the scene's registry (inactive ones too), else an active object of
// that name; null when there is none.
eng::GameObject* namedObject(const std::string& name);
// A descendant (or the object itself) of that name; null when there is none.
eng::Transform* findByName(eng::Transform& root, const std::string& name);
std::string loc(const std::string& key);
// Puts a highlight over a button: a screen rect takes the button's anchored position (both
// under one parent), anything else its world position.
void placeAt(eng::Transform& mark, const eng::Transform& target);
// Replaces the anchor's children with one copy of the template (a name as the content gives
// it, "showcase/bw01"); empties the anchor for an empty name. Null, logged, when the template
// cannot be had. With keepSame a child made from the same template is kept and reused.
eng::GameObject* fillWithTemplate(eng::Transform& anchor, const std::string& templateName, bool keepSame = false);

}  // namespace shopparts
}  // namespace game
