#pragma once
// A screen-wide cover that swallows every touch while the game waits on something it cannot
// hurry (a cloud save), with a line saying what it waits for.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class CoverForDelay : public eng::Component {
public:
    static constexpr const char* kTemplate = "cover";

    eng::Ref<eng::Text> msgText;

    void Init(const std::string& message);
    // A cover from the template "cover" under the object tagged "UIAnchor", showing the message;
    // null (logged) when it cannot be made.
    static CoverForDelay* Show(const std::string& message);
    // Destroys every cover there is.
    static void DestroyCover();
};

void describe(eng::TypeBuilder<CoverForDelay>& t);

}  // namespace game
