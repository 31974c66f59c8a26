#pragma once
// Writing a label and showing an object through references that may be empty: screens, panels
// and the HUD are authored in templates where any part may be left out.

#include <string>

#include "engine/reflect/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

void SetLabel(const eng::Ref<eng::Text>& label, std::string text);
void ShowObject(const eng::Ref<eng::GameObject>& obj, bool shown);

}  // namespace game
