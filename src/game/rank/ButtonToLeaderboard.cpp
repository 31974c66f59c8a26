/*
 * Tries the leaderboard first and falls back to a sign-in dialogue whenever there is no
 * SocialManager or its ShowLeaderboard answers false.
 */
#include "game/rank/ButtonToLeaderboard.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/content/Localization.h"
#include "game/resources/SpriteProvider.h"
#include "game/services/PlatformServices.h"
#include "game/services/SocialManager.h"
#include "game/ui/Dialogue.h"

namespace game {

void ButtonToLeaderboard::ButtonAct() {
    SocialManager* social = SocialManager::Instance();
    if (social && social->ShowLeaderboard()) return;
    const Localization& loc = Localization::shared();
    SpriteProvider* sprites = SpriteProvider::Instance();
    std::string icon = sprites && sprites->GetSprite(kServiceIcon) ? kServiceIcon : "";
    Dialogue::Pop(loc.get("login"), icon, loc.get("loginDesc"), loc.get("login"), loc.get("cancel"), [](int answer) {
        // Asked again when the answer arrives, since the player may have signed in while the
        // dialogue was open.
        if (answer == 0 && !IsSignedIn()) SocialManager::SignToSocialAction([](bool) {});
    });
}

void describe(eng::TypeBuilder<ButtonToLeaderboard>& t) { t.name("ButtonToLeaderboard").base<VelaButtonToAction>(); }

}  // namespace game
