/*
 * Fills the pre-round panels from the live match data. The single, duel and distance panels first
 * check that a current round exists, and return before touching a widget if it does not, so
 * earlier contents stay. Single and duel then choose between a normal and a top-level look, while
 * the distance panel compares the target's depth with the gear's range. The friend panel needs
 * just the game and counts seats.
 */
#include "game/screens/RoundInfoPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentEnums.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/SelectionParts.h"
#include "game/shooting/TargetProvider.h"
#include "game/shop/ShopParts.h"

namespace game {


namespace {
// Evaluated once per Refresh, so an enlarger that starts or runs out while the panel is open
// changes the button at the next Refresh.
void showOffer(const eng::Ref<eng::GameObject>& adBtn, DataClass& data) {
    ShowObject(adBtn, !data.IsEnlargerBonusTime());
}
}  // namespace

void RoundInfoSingle::Refresh() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const int level = data->gameData.currentRoundLevel();
    // A negative level is how the game data reports that no round is current.
    if (level < 0) return;
    if (msgTab) msgTab->TabSelect(level >= screens::kTopLevel ? 1 : 0);
    // The round number is zero-based, so round 0 is shown as "1".
    SetLabel(roundNumText, std::to_string(data->gameData.currentRoundNum() + 1));
    SetLabel(roundMaxLevelDesc, Localization::shared().format("singleMaxLevelDesc", {std::int64_t{kTopLevelBonus}}));
    SetLabel(roundTargetScore, std::to_string(data->gameData.GetTargetScore()));
    showOffer(adBtn, *data);
}

void RoundInfoDuel::Refresh() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const int level = data->gameData.currentRoundLevel();
    if (level < 0) return;
    const bool top = level >= screens::kTopLevel;
    // The trophy and the tab switch together: below the top level the trophy shows with tab 0, at
    // it the trophy is hidden and tab 1 is selected.
    ShowObject(trophyObj, !top);
    if (msgTab) msgTab->TabSelect(top ? 1 : 0);
    showOffer(adBtn, *data);
}

void RoundInfoDist::Refresh() {
    DataClass* data = DataClass::Instance();
    if (!data || data->gameData.currentRoundLevel() < 0) return;
    // Must come before the range is read on the next line, so that the amount is taken from
    // freshly updated options.
    data->UpdateFinalOption();
    const float range = static_cast<float>(data->gameData.GetFinalOptionAmt(ItemOptionType::Range));
    // Before the match no target stands yet: the round's own distance is where it will.
    const eng::Transform* target = data->gameData.currentTarget.get();
    const float depth = target ? target->position().z : TargetProvider::RoundTargetDist(data->gameData);
    SetLabel(distText, eng::format::composite("{0:0}m", {static_cast<double>(depth)}));
    // Stays 0 when the target is within range, which collapses the gauge left over from an earlier
    // round.
    float width = 0;
    // IsBeyondRange makes the decision and MetresBeyondRange supplies the number in the text; the
    // local difference serves the gauge alone.
    if (!data->gameData.IsBeyondRange(depth)) {
        SetLabel(overText, "");
    } else {
        const float over = depth - range;
        SetLabel(overText, Localization::shared().format("overRange",
                                                         {std::int64_t{data->gameData.MetresBeyondRange(depth)}}));
        // The gauge shows the excess as a share of the whole distance. At depth 50 and range 40
        // the excess is 10, the share 0.2 and the width about 42.5. The lower bound of 0.06 keeps
        // at least about 12.7 visible for a tiny excess, and the upper bound stops the gauge at
        // its full width.
        width = kGaugeWidth * std::clamp(over / depth, 0.06f, 1.0f);
    }
    // Just the width is written; the height set on the rectangle is kept.
    if (overGaugeImage)
        if (auto* rect = overGaugeImage->gameObject().GetComponent<eng::RectTransform>()) rect->sizeDelta.x = width;
}

void RoundInfoFriend::Refresh() {
    GameData* game = screens::liveGame();
    if (!game) return;
    // With friendVsType 2, entries 0 to 3 are shown and later ones hidden; with 0 all are hidden.
    // Hidden seats are switched back on when the type grows.
    for (std::size_t i = 0; i < displayObj.size(); ++i)
        ShowObject(displayObj[i], static_cast<int>(i) < 2 * game->friendVsType);
}

void describe(eng::TypeBuilder<RoundInfoFriend>& t) {
    t.name("RoundInfoFriend");
    t.field("displayObj", &RoundInfoFriend::displayObj);
    t.method("Refresh", &RoundInfoFriend::Refresh);
}

void describe(eng::TypeBuilder<RoundInfoSingle>& t) {
    using P = RoundInfoSingle;
    t.name("RoundInfoSingle").base<VelaAnimateClose>();
    t.field("msgTab", &P::msgTab);
    t.field("roundNumText", &P::roundNumText);
    t.field("roundMaxLevelDesc", &P::roundMaxLevelDesc);
    t.field("roundTargetScore", &P::roundTargetScore);
    t.field("adBtn", &P::adBtn);
    t.method("Refresh", &P::Refresh);
}

// Adds no fields or methods, but needs its own registration to be known by its own name.
void describe(eng::TypeBuilder<RoundInfoHunting>& t) {
    t.name("RoundInfoHunting").base<RoundInfoSingle>();
}

void describe(eng::TypeBuilder<RoundInfoDuel>& t) {
    using P = RoundInfoDuel;
    t.name("RoundInfoDuel").base<VelaAnimateClose>();
    t.field("msgTab", &P::msgTab);
    t.field("trophyObj", &P::trophyObj);
    t.field("adBtn", &P::adBtn);
    t.method("Refresh", &P::Refresh);
}

void describe(eng::TypeBuilder<RoundInfoDist>& t) {
    using P = RoundInfoDist;
    t.name("RoundInfoDist");
    t.field("distText", &P::distText);
    t.field("overText", &P::overText);
    t.field("overGaugeImage", &P::overGaugeImage);
    t.method("Refresh", &P::Refresh);
}

}  // namespace game
