#pragma once
// The bonus round's board: the cans each shot knocked down ("-" for shots to come) and the
// round's total. The match rules refresh it after each bonus shot, through the boards host.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class ScoreboardBonus : public eng::Component {
public:
    std::vector<eng::Ref<eng::Text>> canBreakCount;
    eng::Ref<eng::Text> totalBreakCount;

    // The last one created; null once it is gone.
    static ScoreboardBonus* Instance();

    // The last shot's label takes the cans of this shot; earlier ones keep theirs.
    void Refresh();

protected:
    void onCreate() override;
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<ScoreboardBonus>& t);

}  // namespace game
