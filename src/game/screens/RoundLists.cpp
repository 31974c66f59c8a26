/*
 * Fills the round lists of three modes through one shared template. Each Refresh looks up its
 * mode's current season and passes it to fill with a small function that knows how to update that
 * mode's button. The fill function creates the buttons on first use, then shows, hides and updates
 * them by index. A missing game or season travels through as null and hides the whole list.
 */
#include "game/screens/RoundLists.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/GameData.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/RoundButtons.h"
#include "game/screens/SelectionParts.h"
#include "game/screens/SelectDualSlot.h"

namespace game {

namespace {
// Makes the buttons once, then shows round i of the season on button i through `show`.
template <typename Button, typename Season, typename Show>
void fill(ButtonList& list, const Season* season, Show show) {
    // Later refreshes reuse the buttons. Their number is fixed, so a season with more than 30
    // rounds shows its first 30.
    if (list.buttons.empty()) list.Resize(kRoundButtons);
    for (std::size_t i = 0; i < list.buttons.size(); ++i) {
        eng::GameObject* object = list.buttons[i].get();
        if (!object) continue;
        // With 12 rounds in the season, buttons 0 to 11 are held and 12 to 29 are hidden.
        const bool held = season && i < season->roundInfo.size();
        // Set in both directions, so a button hidden for a shorter season returns for a longer
        // one.
        object->SetActive(held);
        if (!held) continue;
        if (Button* button = list.entry<Button>(static_cast<int>(i)))
            show(*button, season->roundInfo[i]);
        else
            eng::log::warning(list.gameObject().name() + ": a round button without its component");
    }
}
}  // namespace

void SingleRoundControl::onEnable() { Refresh(); }
void HuntingRoundControl::onEnable() { Refresh(); }
void SelectDualRound::onEnable() { Refresh(); }

void SingleRoundControl::Refresh() {
    GameData* game = screens::liveGame();
    // The conditional keeps the pointer's type, so Season can be deduced even when the value is
    // null.
    fill<SingleRoundInfo>(*this, game ? game->currentSingleSeason() : nullptr,
                          [](SingleRoundInfo& b, const SingleRoundData& r) { b.UpdateInfo(r); });
}

void HuntingRoundControl::Refresh() {
    GameData* game = screens::liveGame();
    fill<HuntingRoundInfo>(*this, game ? game->currentHuntingSeason() : nullptr,
                           [](HuntingRoundInfo& b, const HuntingRoundData& r) { b.UpdateInfo(r); });
}

void SelectDualRound::Refresh() {
    GameData* game = screens::liveGame();
    const DualSeasonData* season = game ? game->currentDualSeason() : nullptr;
    // The season may be null when captured, but fill calls the function just for rounds the season
    // holds, so it is never dereferenced then.
    fill<SelectDualSlot>(*this, season, [season](SelectDualSlot& b, const DualRoundData& r) {
        b.Init(r, season->seasonNumber);
    });
}

// The lists add no fields of their own; each registers just its Refresh on top of ButtonList.
void describe(eng::TypeBuilder<SingleRoundControl>& t) {
    t.name("SingleRoundControl").base<ButtonList>();
    t.method("Refresh", &SingleRoundControl::Refresh);
}

void describe(eng::TypeBuilder<HuntingRoundControl>& t) {
    t.name("HuntingRoundControl").base<ButtonList>();
    t.method("Refresh", &HuntingRoundControl::Refresh);
}

void describe(eng::TypeBuilder<SelectDualRound>& t) {
    t.name("SelectDualRound").base<ButtonList>();
    t.method("Refresh", &SelectDualRound::Refresh);
}

}  // namespace game
