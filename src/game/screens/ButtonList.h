#pragma once
// A list of buttons made from one template under a parent and laid out in a grid: the season
// and round lists keep one of these and fill its buttons from the profile's records. The
// engine has no layout groups, so the list places its buttons itself.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

class ButtonList : public eng::Component {
public:
    std::string buttonTemplate;         // data-folder path of the button's template
    eng::Ref<eng::Transform> parentsObj;  // parent of the buttons; this object's without one
    glm::vec2 firstPosition{0, 0};      // anchored position of the first button
    glm::vec2 spacing{0, 0};            // to the next column (x) and the next row (y)
    int columns = 1;
    std::vector<eng::Ref<eng::GameObject>> buttons;  // the buttons made, in order (not stored)

    // Makes buttons from the template until there are `count`, or destroys the surplus from the
    // front of the list, then places them all. A template that cannot be made is logged and
    // the list stays short.
    void Resize(int count);
    // The button's component of type T; null when the button is gone or lacks one.
    template <typename T>
    T* entry(int i) {
        eng::GameObject* button = buttons[static_cast<std::size_t>(i)].get();
        return button ? button->GetComponent<T>() : nullptr;
    }

private:
    void place();
};

void describe(eng::TypeBuilder<ButtonList>& t);

}  // namespace game
