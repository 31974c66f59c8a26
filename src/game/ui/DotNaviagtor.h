#pragma once
// Page dots: the first fullDot dots shown, the rest hidden, the current page's dot in
// highlightColor and every other in normalColor.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class UIImage;
}

namespace game {

class DotNaviagtor : public eng::Component {
public:
    glm::vec4 normalColor{1, 1, 1, 0.5f};
    glm::vec4 highlightColor{1, 1, 1, 1};
    std::vector<eng::Ref<eng::UIImage>> dotImage;

    void UpdateDot(int fullDot, int highlightNum);
};

void describe(eng::TypeBuilder<DotNaviagtor>& t);

}  // namespace game
