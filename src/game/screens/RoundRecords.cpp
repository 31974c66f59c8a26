/*
 * Copies stored records onto labels and portraits. Current rounds and the rival come from the live
 * game, elite scores and the equipped character from the profile, and season totals from the game
 * records. A Refresh that finds its source missing returns and leaves the widgets as they were.
 * SingleSeasonInfo works differently: it is told its season by a caller and writes a zero total
 * when there are no records.
 */
#include "game/screens/RoundRecords.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/RivalOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaAnimation.h"

namespace game {


namespace {
// Works for any record with a bestScore, so the three modes share it without a common base. A null
// round leaves the label alone, while a score of 0 is written like any other.
template <typename Round>
void showBest(const eng::Ref<eng::Text>& label, Round* round) {
    if (round) SetLabel(label, CountText(round->bestScore));
}
}  // namespace

void SingleRoundBestScore::Refresh() {
    if (GameData* game = screens::liveGame()) showBest(bestScoreText, game->currentSingleRound());
}

void DuelRoundBestScore::Refresh() {
    if (GameData* game = screens::liveGame()) showBest(bestScoreText, game->currentDualRound());
}

void HuntingRoundBestScore::Refresh() {
    if (GameData* game = screens::liveGame()) showBest(bestScoreText, game->currentHuntingRound());
}

// Nothing calls this on showing, so whoever displays the panel must pass the season. The number is
// zero-based: 0 reads "SEASON 1", yet the record lookup takes it unshifted.
void SingleSeasonInfo::UpdateInfo(int seasonNum) {
    SetLabel(seasonNameText, "SEASON " + std::to_string(seasonNum + 1));
    const GameRecordData* records = screens::liveRecords();
    // Written even without records, so a total from another season cannot remain beside the new
    // name.
    SetLabel(totalScore, CountText(records ? records->GetSingleSasonScore(seasonNum) : 0) + "pts");
}

void RoundEliteGameInfo::onEnable() {
    // Stops the object's animation at every showing, before the scores are filled in.
    VelaAnimation::Stop(gameObject());
    Refresh();
}

void RoundEliteGameInfo::Refresh() {
    UserData* profile = shopparts::liveProfile();
    if (!profile) return;
    // All three scores are read from the same elite record, held by reference, so they belong to
    // one state of the profile.
    const EliteTargetGameData& elite = profile->eliteTargetGameData;
    SetLabel(totalScoreText, CountText(elite.TotalScore()));
    SetLabel(bestScoreText, CountText(elite.BestScore()));
    SetLabel(dailyScoreText, CountText(elite.DailyBestScore()));
}

namespace {
// The single place that sets the arguments of showIcon, so the player's and the rival's portraits
// are drawn alike.
void showPortrait(const eng::Ref<eng::UIImage>& icon, const std::string& sprite) {
    dialogue::showIcon(icon.get(), sprite, true);
}
}  // namespace

// Sets the picture alone and does not write playerNameText. Without a profile or an equipped
// character, the earlier picture stays.
void PlayerIconSlot::Refresh() {
    UserData* profile = shopparts::liveProfile();
    const ItemOriginalData* character = profile ? profile->GetEquippedItem(ItemType::character) : nullptr;
    if (character) showPortrait(playerIcon, character->itemSprite);
}

// Hides the base Refresh instead of overriding it, so the class needs its own onEnable to reach
// this version.
void RivalIconSlot::Refresh() {
    GameData* game = screens::liveGame();
    const RivalOriginalData* rival = game ? game->GetCurrentRivalData() : nullptr;
    if (!rival) return;
    showPortrait(playerIcon, rival->faceSprite);
    // The name goes through the localization helper, whereas the face sprite is used as stored.
    SetLabel(playerNameText, shopparts::loc(rival->name));
}

namespace {
// Relies on each type having members called bestScoreText and Refresh; renaming either in one
// class breaks the build here.
template <typename T>
void describeBest(eng::TypeBuilder<T>& t, const char* name) {
    t.name(name);
    t.field("bestScoreText", &T::bestScoreText);
    t.method("Refresh", &T::Refresh);
}
}  // namespace

void describe(eng::TypeBuilder<SingleRoundBestScore>& t) { describeBest(t, "SingleRoundBestScore"); }
void describe(eng::TypeBuilder<DuelRoundBestScore>& t) { describeBest(t, "DuelRoundBestScore"); }
void describe(eng::TypeBuilder<HuntingRoundBestScore>& t) { describeBest(t, "HuntingRoundBestScore"); }

// UpdateInfo is registered in place of a Refresh, since this panel needs the season as an
// argument.
void describe(eng::TypeBuilder<SingleSeasonInfo>& t) {
    t.name("SingleSeasonInfo");
    t.field("seasonNameText", &SingleSeasonInfo::seasonNameText);
    t.field("totalScore", &SingleSeasonInfo::totalScore);
    t.method("UpdateInfo", &SingleSeasonInfo::UpdateInfo);
}

void describe(eng::TypeBuilder<RoundEliteGameInfo>& t) {
    using P = RoundEliteGameInfo;
    t.name("RoundEliteGameInfo");
    t.field("totalScoreText", &P::totalScoreText);
    t.field("bestScoreText", &P::bestScoreText);
    t.field("dailyScoreText", &P::dailyScoreText);
    t.method("Refresh", &P::Refresh);
}

void describe(eng::TypeBuilder<PlayerIconSlot>& t) {
    t.name("PlayerIconSlot");
    t.field("playerIcon", &PlayerIconSlot::playerIcon);
    t.field("playerNameText", &PlayerIconSlot::playerNameText);
    t.method("Refresh", &PlayerIconSlot::Refresh);
}

// The icon and name fields come from the base description; Refresh is registered again so that the
// rival's version is the one bound to this type.
void describe(eng::TypeBuilder<RivalIconSlot>& t) {
    t.name("RivalIconSlot").base<PlayerIconSlot>();
    t.method("Refresh", &RivalIconSlot::Refresh);
}

}  // namespace game
