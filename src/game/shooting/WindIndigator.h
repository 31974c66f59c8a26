#pragma once
// The HUD's wind indicator: the wind of the shot less what the gear takes off it (red while the
// gear takes some), streaks that blow the wind's way at a speed that grows with it, and the
// direction's artwork; hidden when there is no wind. It follows the wind and the equipment
// while enabled.

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/shooting/MatchLink.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class VelaImageSeqAnim;
class VelaTab;

class WindIndigator : public eng::Component {
public:
    eng::Ref<eng::Text> windText;
    eng::Ref<eng::Transform> windAnimAnchor;
    eng::Ref<VelaImageSeqAnim> windAnimControl;
    // The whole indicator below this object, so hiding it keeps the indicator listening.
    eng::Ref<eng::GameObject> displayAnchor;
    eng::Ref<VelaTab> directTab;
    eng::Curve windAnimSpeedCurve = eng::Curve::constant(1);
    int windOpt = 0;

    void UpdateUI();
    void UpdateWindOpt();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    MatchEventLink wind_;
    MatchEventLink equip_;
};

void describe(eng::TypeBuilder<WindIndigator>& t);

}  // namespace game
