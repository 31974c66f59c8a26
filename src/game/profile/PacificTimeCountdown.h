#pragma once
// The countdown to the next Pacific midnight, when the elite daily best starts again: a text
// refreshed every updateInterval real seconds and a bar that fills as the Pacific day passes.
// It runs only while a data singleton is installed (the Pacific clock is its).

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class LeftTimeToPDTUI : public eng::Component {
public:
    eng::Ref<eng::GameObject> leftTimeText;
    eng::Ref<eng::Transform> leftTimeGauge;  // may be absent
    float updateInterval = 1.0f;             // real seconds between refreshes
    float nextUpdateTime = 0.0f;             // real time since start-up
    float fullTimeOf24 = 86400.0f;
    bool isStart = false;
    eng::DateTime zeroTime;  // the next Pacific midnight
    eng::DateTime pdtTime;   // Pacific time at the last refresh

    // "h:mm:ss" above an hour, "mm:ss" otherwise, of the whole seconds nearest `left`.
    static std::string LeftTimeText(double left);

protected:
    void onEnable() override;
    void onDisable() override { isStart = false; }
    void onUpdate() override;

private:
    void show(const std::string& text);
};

void describe(eng::TypeBuilder<LeftTimeToPDTUI>& t);

}  // namespace game
