/*
 * Opens the elite and friend pause panels under fixed names, because the switch in
 * menus::PausePanelName has no case for those two modes.
 */
#include "game/screens/InGameMenuModes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/screens/MenuRules.h"

namespace game {

void InGameMenuEliteTargetUI::BackEvent() {
    menus::ShowPanel("pauseEliteTarget");
}

void InGameMenuFriendUI::BackEvent() {
    menus::ShowPanel("pauseFriend");
}

void describe(eng::TypeBuilder<InGameMenuEliteTargetUI>& t) {
    t.name("InGameMenuEliteTargetUI").base<OptionBadgeBar>();
    t.method("BackEvent", &InGameMenuEliteTargetUI::BackEvent);
}

void describe(eng::TypeBuilder<InGameMenuFriendUI>& t) {
    t.name("InGameMenuFriendUI");
    t.method("BackEvent", &InGameMenuFriendUI::BackEvent);
}

}  // namespace game
