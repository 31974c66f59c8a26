/*
 * Rebuilds the season lists of three modes from the profile's records. A Refresh takes the live
 * records, resizes its list to the mode's season count, then has fill pass season i to button i
 * through UpdateInfo. The resize must come first, because fill adds no buttons and stops at the
 * shorter of the two lists. With no live records, Refresh returns early and the list keeps its
 * present buttons.
 */
#include "game/screens/SeasonLists.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/profile/GameRecordData.h"
#include "game/screens/SelectionParts.h"
#include "game/screens/SeasonButtons.h"

namespace game {

namespace {
// Fills button i of the list with season i of the mode's records.
template <typename Button, typename Seasons>
void fill(ButtonList& list, const Seasons& seasons) {
    // Both bounds count: 5 seasons with 3 buttons fill buttons 0 to 2 and never index past either
    // list.
    for (std::size_t i = 0; i < seasons.size() && i < list.buttons.size(); ++i) {
        // A button without the component costs only its own season; the loop goes on with the
        // next.
        if (Button* button = list.entry<Button>(static_cast<int>(i)))
            button->UpdateInfo(seasons[i]);
        else
            eng::log::warning(list.gameObject().name() + ": a season button without its component");
    }
}
}  // namespace

void SingleSeasonControl::Refresh() {
    GameRecordData* records = screens::liveRecords();
    if (!records) return;
    Resize(static_cast<int>(records->singleSeasonInfo.size()));
    fill<ButtonToSingleSeasonAndMainEvent>(*this, records->singleSeasonInfo);
}

void DuelSeasonControl::Refresh() {
    GameRecordData* records = screens::liveRecords();
    if (!records) return;
    Resize(static_cast<int>(records->dualSeasonInfo.size()));
    fill<ButtonToDuelSeasonAndMainEvent>(*this, records->dualSeasonInfo);
}

void HuntingSeasonControl::Refresh() {
    GameRecordData* records = screens::liveRecords();
    if (!records) return;
    Resize(static_cast<int>(records->huntingSeasonInfo.size()));
    fill<ButtonToHuntingSeasonAndMainEvent>(*this, records->huntingSeasonInfo);
}

void describe(eng::TypeBuilder<SingleSeasonControl>& t) {
    t.name("SingleSeasonControl").base<ButtonList>();
    t.method("Refresh", &SingleSeasonControl::Refresh);
}

void describe(eng::TypeBuilder<DuelSeasonControl>& t) {
    t.name("DuelSeasonControl").base<ButtonList>();
    t.method("Refresh", &DuelSeasonControl::Refresh);
}

void describe(eng::TypeBuilder<HuntingSeasonControl>& t) {
    t.name("HuntingSeasonControl").base<ButtonList>();
    t.method("Refresh", &HuntingSeasonControl::Refresh);
}

}  // namespace game
