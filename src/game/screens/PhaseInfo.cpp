/*
 * Redraws the turn panel from the live match when it is enabled or Refresh is called. The turn
 * number picks the seat mark and the coloured letter in the message; the shot count decides how
 * many icons show and which one blinks. No drawing state is kept between calls, so a redraw first
 * stops the earlier blinking and then starts the new one.
 */
#include "game/screens/PhaseInfo.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "game/content/Localization.h"
#include "game/match/GameData.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"
#include "game/ui/VelaColorAnims.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kSeatLetters{"<color=red>A</color>", "<color=green>B</color>",
                                                  "<color=blue>C</color>", "<color=purple>D</color>"};

void blink(eng::UIImage& icon, bool on) {
    for (CurveColorAnim* anim : icon.gameObject().GetComponents<CurveColorAnim>()) anim->setEnabled(on);
}
}  // namespace

void PhaseInfo::Refresh() {
    GameData* game = screens::liveGame();
    if (!game) return;
    const int turn = game->currentFriendTurn;
    const int ends = game->currentShotCount;
    if (turnMarkTab) turnMarkTab->TabSelect(turn);
    // Seats are 0 to 3; a turn outside that keeps the old message instead of reading past the
    // letters.
    if (turn >= 0 && turn < static_cast<int>(kSeatLetters.size()))
        SetLabel(messageText,
                           Localization::shared().format("turnMsg", {std::string(kSeatLetters[static_cast<std::size_t>(turn)])}));
    ShowObject(lastShotObj, ends == kEnds - 1);
    for (std::size_t i = 0; i < remainArrow.size(); ++i) {
        eng::UIImage* icon = remainArrow[i].get();
        if (!icon) continue;
        icon->gameObject().SetActive(static_cast<int>(i) < kEnds - ends);
        // Back to opaque black, since an animation stopped midway could leave the icon in another
        // colour.
        icon->color = {0, 0, 0, 1};
        blink(*icon, false);
    }
    // With 2 shot, icons 0 to 2 show and icon 2 blinks, so icons vanish from the highest index
    // down. With 5 shot, next is -1 and nothing blinks.
    const int next = kEnds - 1 - ends;
    if (ends <= kEnds - 1 && next >= 0 && static_cast<std::size_t>(next) < remainArrow.size() && remainArrow[next])
        blink(*remainArrow[static_cast<std::size_t>(next)], true);
}

void describe(eng::TypeBuilder<PhaseInfo>& t) {
    using P = PhaseInfo;
    t.name("PhaseInfo").base<VelaAnimateClose>();
    t.field("turnMarkTab", &P::turnMarkTab);
    t.field("messageText", &P::messageText);
    t.field("remainArrow", &P::remainArrow);
    t.field("lastShotObj", &P::lastShotObj);
    t.method("Refresh", &P::Refresh);
}

}  // namespace game
