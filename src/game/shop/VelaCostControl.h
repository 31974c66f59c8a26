#pragma once
// A price on screen: the currency's icon and the amount. Free shows nothing, not available a
// dash; amounts above shortingLimit (when above 0) in the short form ("1.5K").

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/profile/VelaCost.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace game {

class VelaCostControl : public eng::Component {
public:
    eng::Ref<eng::UIImage> costType;
    eng::Ref<eng::Text> amountText;
    int shortingLimit = 0;

    const VelaCost& Cost() const { return cost_; }
    void Cost(const VelaCost& cost);

private:
    VelaCost cost_;
};

void describe(eng::TypeBuilder<VelaCostControl>& t);

}  // namespace game
