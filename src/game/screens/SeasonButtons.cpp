/*
 * Fills the season buttons and turns a press into a season choice followed by a controller event.
 * Each mode's UpdateInfo takes the number, lock state, score and background from its season and
 * hands them to the shared Show, which stores the number and lock for later. ButtonAct then goes
 * through the virtual Choose and sends the event only if that succeeded. UpdateInfo has to come
 * before a press, since a button starts out locked.
 */
#include "game/screens/SeasonButtons.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/content/BGOriginalData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/GameData.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {

void ButtonToMainEvent::ButtonAct() {
    screens::sendToController(eventName, gameObject().name());
}

void SeasonButton::Show(int number, bool unlocked, int score, const std::string& backgroundId) {
    seasonNumber = number;
    isUnlock_ = unlocked;
    // Season numbers count from 0, so season 0 is labelled with 1.
    SetLabel(seasonNameText, shopparts::loc("season") + " " + std::to_string(number + 1));
    SetLabel(totalScore, CountText(score));
    const BGOriginalData* field = BGOriginalData::Find(backgroundId);
    // An unknown background id passes an empty sprite name, so the previous season's picture name
    // is not reused.
    screens::showPicture(picture, field ? field->bgSprite : std::string());
    if (lockSelect) lockSelect->TabSelect(unlocked ? kUnlockedTab : kLockedTab);
}

void SeasonButton::ButtonAct() {
    if (!isUnlock_) return;
    GameData* game = screens::liveGame();
    // The season is selected before the event goes out, so whatever reacts to the event finds the
    // new season current.
    if (!game || !Choose(*game)) return;
    screens::sendToController(eventName, gameObject().name());
}

// The base belongs to no mode: returning false makes ButtonAct stop before it sends the event.
bool SeasonButton::Choose(GameData&) {
    return false;
}

namespace {
// Turns the std::out_of_range of a failed selection into a logged warning and false, so the press
// ends there. Exceptions of other types pass through to the caller.
template <typename Select>
bool choose(const SeasonButton& button, Select select) {
    try {
        select(button.seasonNumber);
        return true;
    } catch (const std::out_of_range& e) {
        eng::log::warning(button.gameObject().name() + ": " + e.what());
        return false;
    }
}
}  // namespace

void ButtonToSingleSeasonAndMainEvent::UpdateInfo(const SingleSeasonData& season) {
    // The season may have no content entry; the empty id then stands in for its background, while
    // the number, lock and score still show.
    const SingleSeasonOrigianlData* content = season.GetOriginal();
    Show(season.seasonNumber, season.isUnlock, season.GetSeasonScore(), content ? content->backgroundId : "");
}

bool ButtonToSingleSeasonAndMainEvent::Choose(GameData& game) {
    return choose(*this, [&](int n) { game.SelectSingleSeason(n); });
}

void ButtonToDuelSeasonAndMainEvent::UpdateInfo(const DualSeasonData& season) {
    const DualSeasonOrigianlData* content = season.GetOriginal();
    Show(season.seasonNumber, season.isUnlock, season.GetSeasonScore(), content ? content->backgroundId : "");
}

bool ButtonToDuelSeasonAndMainEvent::Choose(GameData& game) {
    return choose(*this, [&](int n) { game.SelectDualSeason(n); });
}

void ButtonToHuntingSeasonAndMainEvent::UpdateInfo(const HuntingSeasonData& season) {
    const HuntingSeasonOriginalData* content = season.GetOriginal();
    Show(season.seasonNumber, season.isUnlock, season.GetSeasonScore(), content ? content->backgroundId : "");
}

bool ButtonToHuntingSeasonAndMainEvent::Choose(GameData& game) {
    return choose(*this, [&](int n) { game.SelectHuntingSeason(n); });
}

void describe(eng::TypeBuilder<ButtonToMainEvent>& t) {
    t.name("ButtonToMainEvent").base<VelaButtonToAction>();
    t.field("eventName", &ButtonToMainEvent::eventName);
}

void describe(eng::TypeBuilder<SeasonButton>& t) {
    using B = SeasonButton;
    t.name("SeasonButton").base<VelaButtonToAction>();
    t.field("seasonNumber", &B::seasonNumber);
    t.field("seasonNameText", &B::seasonNameText);
    t.field("totalScore", &B::totalScore);
    t.field("picture", &B::picture);
    t.field("lockSelect", &B::lockSelect);
    t.field("eventName", &B::eventName);
    // The lock state is exposed only through this method. isUnlock_ is not registered as a field,
    // so its value comes from Show.
    t.method("IsUnlock", &B::IsUnlock);
}

// The mode buttons add no fields of their own; what they register comes from the SeasonButton
// base.
void describe(eng::TypeBuilder<ButtonToSingleSeasonAndMainEvent>& t) {
    t.name("ButtonToSingleSeasonAndMainEvent").base<SeasonButton>();
}

void describe(eng::TypeBuilder<ButtonToDuelSeasonAndMainEvent>& t) {
    t.name("ButtonToDuelSeasonAndMainEvent").base<SeasonButton>();
}

void describe(eng::TypeBuilder<ButtonToHuntingSeasonAndMainEvent>& t) {
    t.name("ButtonToHuntingSeasonAndMainEvent").base<SeasonButton>();
}

}  // namespace game
