/*
 * Switches between two panels by entry number, skipping one that is not set.
 */
#include "game/startup/CheckPlatform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void CheckPlatform::TabSelect(int num) {
    // Only 0 is compared, so 1 and -1 both choose the iOS panel.
    if (eng::GameObject* google = googleTab.get()) google->SetActive(num == 0);
    if (eng::GameObject* ios = IOSTab.get()) ios->SetActive(num != 0);
}

void describe(eng::TypeBuilder<CheckPlatform>& t) {
    t.name("CheckPlatform");
    t.field("googleTab", &CheckPlatform::googleTab);
    t.field("IOSTab", &CheckPlatform::IOSTab);
    t.method("TabSelect", &CheckPlatform::TabSelect);
}

}  // namespace game
