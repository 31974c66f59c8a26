/*
 * Keeps the panel's rows in step with the rank cache. Enabling, a language change, the toggle and
 * RefreshScore lead to DisplayRank, which fills the rows from the cache and, when nobody is known
 * above the player, asks fetchSoon for a page. UploadScore starts that fetch, and RecivingComplete
 * brings the result back into DisplayRank with a flag that prevents another fetch. lastScoreUpdate
 * spaces the fetches, and oldRank remembers places so that a rise can be noticed.
 */
#include "game/rank/RankUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/content/Localization.h"
#include "game/core/GameClock.h"
#include "game/match/DataClass.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/rank/RankRows.h"
#include "game/services/PlatformServices.h"
#include "game/services/ScoreUpload.h"
#include "game/ui/VelaAnimation.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

constexpr int kShownTab = 0;
constexpr int kHiddenTab = 1;

// Without settings the panel counts as shown.
int rankDisplaySetting() {
    SettingData* settings = SettingData::Instance();
    return settings ? settings->rankDisplay : 1;
}

RankCache* rankCache() {
    DataClass* data = DataClass::Instance();
    return data ? &data->rankCache : nullptr;
}

// Guards the index into oldRank, which rankUpCheck does not test itself.
bool validBoard(int board) { return board >= 0 && board < RankUI::kBoards; }

}  // namespace

void RankUI::onCreate() { instance_ = this; }

// A panel created later may have taken over instance_ already; it must not be cleared then.
void RankUI::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// UpdateUI comes last because it can start a fetch at once: it needs the cleared cache, the zeroed
// places and lastScoreUpdate at 0, so that an earlier fetch does not delay this one.
void RankUI::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    if (ScoreUpload* upload = ScoreUpload::Instance()) {
        upload->OnRecievingRankComplete.OnAction({this, &RankUI::RecivingComplete});
        subscribed_ = upload;
    }
    Localization::shared().OnLanguageChange.OnAction({this, &RankUI::UpdateUI});
    oldRank.fill(0);
    // A stored first place would otherwise stop every fetch.
    data->rankCache.ClearAllLeaderboardData();
    if (eng::GameObject* badge = rankUpdateObj.get()) badge->SetActive(false);
    ShowLoadingMark(false);
    lastScoreUpdate = 0;
    UpdateUI();
}

void RankUI::onDisable() {
    Localization::shared().OnLanguageChange.removeOnAction({this, &RankUI::UpdateUI});
    if (ScoreUpload* upload = subscribed_.get())
        upload->OnRecievingRankComplete.removeOnAction({this, &RankUI::RecivingComplete});
    subscribed_ = nullptr;
}

void RankUI::UpdateUI() {
    VelaTab* tab = rankDisplayTab.get();
    if (rankDisplaySetting() == 0) {
        if (tab) tab->TabSelect(kHiddenTab);
        return;
    }
    if (tab) tab->TabSelect(kShownTab);
    RefreshScore();
}

void RankUI::RefreshScore() {
    if (rankType != RankCache::kEliteDailyBoard) return;
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    if (!profile) return;
    DisplayRank(rankType, profile->eliteTargetGameData.DailyBestScore(), false);
}

void RankUI::ButtonAct_RankShowToggle() {
    if (SettingData* settings = SettingData::Instance()) settings->rankDisplay = settings->rankDisplay == 1 ? 0 : 1;
    UpdateUI();
}

// The mark goes off whatever the board or outcome. A failed fetch leaves the rows as they were.
void RankUI::RecivingComplete(int type, bool isSuccess) {
    ShowLoadingMark(false);
    if (type != RankCache::kEliteDailyBoard || !isSuccess) return;
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    if (profile) DisplayRank(type, profile->eliteTargetGameData.DailyBestScore(), true);
}

// The time is noted before the uploader is looked up, so an attempt that cannot start also uses up
// the interval.
void RankUI::UploadScore(int type) {
    lastScoreUpdate = gameNow();
    ScoreUpload* upload = ScoreUpload::Instance();
    if (!upload) {
        eng::log::warning("RankUI: there is no score uploader to fetch board " + std::to_string(type));
        return;
    }
    ShowLoadingMark(true);
    upload->UploadScore(type);
    // Refused (signed out since, or another upload running): nothing is on its way.
    if (type < 0 || type >= static_cast<int>(upload->receivingFlag.size()) ||
        upload->receivingFlag[static_cast<std::size_t>(type)] == 0)
        ShowLoadingMark(false);
}

void RankUI::ShowLoadingMark(bool isShow) {
    if (eng::GameObject* mark = loadingMarkObj.get()) mark->SetActive(isShow);
}

DailyRankSlot* RankUI::row(int index) const {
    if (index < 0 || index >= static_cast<int>(dailyRankSlot.size())) return nullptr;
    return dailyRankSlot[static_cast<std::size_t>(index)].get();
}

// With a last fetch at 100 and an interval of 5, a call at 106 fetches at once, while one at 102
// waits 3 seconds.
void RankUI::fetchSoon(int board) {
    float now = gameNow();
    if (now > lastScoreUpdate + minimumIntervalScoreUpdate) {
        UploadScore(board);
        return;
    }
    VelaAnimation::Stop(gameObject());
    // The panel may be destroyed during the wait, so the callback goes through a Ref and does
    // nothing once it is empty.
    eng::Ref<RankUI> self(this);
    VelaAnimation::AddWaitAnim(
        gameObject(), lastScoreUpdate + minimumIntervalScoreUpdate - now,
        [self, board] {
            if (RankUI* panel = self.get()) panel->UploadScore(board);
        },
        true, true);
}

// A smaller place is a better one. The place is stored even when it got worse: after 5, 8, 6 the
// badge shows the rise from 8 to 6. With 0 stored there is nothing to compare, so the first place
// after enabling shows no badge. board must have passed validBoard.
void RankUI::rankUpCheck(int board, int place) {
    int& old = oldRank[static_cast<std::size_t>(board)];
    if (old != 0 && place < old) {
        if (eng::GameObject* badge = rankUpdateObj.get()) {
            // Off and on again, so its clip starts over.
            badge->SetActive(false);
            badge->SetActive(true);
            if (auto* up = badge->GetComponent<RankUpdateUI>()) up->Init(old, place);
        }
    }
    old = place;
}

// Fills all five rows from the cache, fetching when the top is unknown. isFromRecieveEvent tells
// that a page has just arrived.
void RankUI::DisplayRank(int board, long long score, bool isFromRecieveEvent) {
    RankCache* cache = rankCache();
    if (rankDisplaySetting() == 0 || !cache || board != rankType) return;
    if (!validBoard(board)) {
        eng::log::error("RankUI: there is no leaderboard " + std::to_string(board));
        return;
    }
    // try_emplace keeps an existing score and otherwise stores 0. The higher of the stored and the
    // given score wins, so a profile that lags behind the board does not lower the player's row.
    long long known = cache->leaderboardScore.try_emplace(board, 0).first->second;
    cache->leaderboardRank.try_emplace(board, 0);
    score = std::max(score, known);

    // Three outcomes follow: an entry with a rank is the next player above, an entry with rank 0
    // means nobody is above, and no entry means the cache cannot tell.
    std::optional<RankData> upper = cache->GetUpperRankData(board, score);
    if (upper && upper->rank != 0) {
        ShowLoadingMark(false);
        if (DailyRankSlot* r = row(0)) r->Init(cache->GetRankDataByScore(board, score, 1), false, 0);
        if (DailyRankSlot* r = row(1)) r->Init(cache->GetRankDataByScore(board, score, 0), false, 0);
    } else {
        if (DailyRankSlot* r = row(0)) r->Init(std::nullopt, false, 0);
        if (DailyRankSlot* r = row(1)) r->Init(std::nullopt, false, 0);
        ScoreUpload* upload = ScoreUpload::Instance();
        // A page that has just arrived must not lead to another request, or a board that still has
        // no upper entry would be fetched over and over. A stored rank of 1 has nobody above to
        // look for.
        if (isFromRecieveEvent || !IsSignedIn() || cache->leaderboardRank[board] == 1) {
            ShowLoadingMark(false);
        } else if (!upload || board >= static_cast<int>(upload->receivingFlag.size()) ||
                   upload->receivingFlag[static_cast<std::size_t>(board)] == 0) {
            fetchSoon(board);
        }
        // Otherwise a page of the board is on its way already.
    }

    // An upper rank of 4 puts the player at 5 and passes 6 and 7 to the rows below.
    int place = 1;
    DailyRankSlot* player = row(kPlayerRow);
    if (upper && upper->rank != 0) {
        place = upper->rank + 1;
        if (player) player->InitPlayerSlot(place, score, false);
        rankUpCheck(board, place);
    } else if (upper) {
        // Nobody is above the player.
        if (player) player->InitPlayerSlot(1, score, false);
        rankUpCheck(board, 1);
    } else if (player) {
        player->InitPlayerSlot(1, score, true);
    }

    // Negative offsets go down the board. These rows are filled even without an upper entry, as
    // the cache may know only that side.
    std::optional<RankData> lower = cache->GetRankDataByScore(board, score, -1);
    if (DailyRankSlot* r = row(3)) r->Init(lower, false, place + 1);
    if (DailyRankSlot* r = row(4)) r->Init(cache->GetRankDataByScore(board, score, -2), false, place + 2);

    // Only the lower side is known, so the player's place is counted up from it: a lower rank of 8
    // gives 7, replacing the unknown slot set above.
    if (!upper && lower && lower->rank >= 1) {
        place = lower->rank - 1;
        if (player) player->InitPlayerSlot(place, score, false);
        rankUpCheck(board, place);
    }
}

void describe(eng::TypeBuilder<RankUI>& t) {
    t.name("RankUI");
    t.field("rankType", &RankUI::rankType);
    t.field("dailyRankSlot", &RankUI::dailyRankSlot);
    t.field("loadingMarkObj", &RankUI::loadingMarkObj);
    t.field("rankDisplayTab", &RankUI::rankDisplayTab);
    t.field("rankUpdateObj", &RankUI::rankUpdateObj);
    t.field("minimumIntervalScoreUpdate", &RankUI::minimumIntervalScoreUpdate);
    t.method("Instance", &RankUI::Instance);
    t.method("RefreshScore", &RankUI::RefreshScore);
    t.method("Refresh", &RankUI::Refresh);
    t.method("UpdateUI", &RankUI::UpdateUI);
    t.method("ButtonAct_RankShowToggle", &RankUI::ButtonAct_RankShowToggle);
}

}  // namespace game
