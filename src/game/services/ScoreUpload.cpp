/*
 * Sends the elite daily best to its leaderboard and merges the page that comes back into the rank
 * cache and the profile. UploadScore starts the Upload coroutine, which picks one of two handlers
 * by the rankDisplay setting; the one that reads a page answers through RankRecieve.
 * OnRecievingRank announces the wait for a page and OnRecievingRankComplete its end, with false
 * when no rank could be cached.
 */
#include "game/services/ScoreUpload.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/match/DataClass.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/PlatformServices.h"

namespace game {

namespace {

int clampedToInt(long long score) {
    // Clamped before the cast: 3000000000 becomes 2147483647 instead of wrapping to a negative
    // number.
    return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX));
}

// Marks an upload as running for as long as its routine lives, also when the routine is
// stopped with its object: then isUploading must not stay set for ever.
class Uploading {
public:
    explicit Uploading(bool& flag) : flag_(flag) { flag_ = true; }
    ~Uploading() { flag_ = false; }
    Uploading(const Uploading&) = delete;
    Uploading& operator=(const Uploading&) = delete;

private:
    bool& flag_;
};

}  // namespace

void ScoreUpload::onCreate() {
    // A second instance removes itself; as instance_ is not this, its onDestroy leaves the first
    // one in place.
    if (instance_) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void ScoreUpload::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ScoreUpload::UploadScore(int scoreType) {
    if (isUploading || !IsSignedIn()) return;
    if (!isActiveAndEnabled()) {
        eng::log::warning("ScoreUpload: inactive, so board " + std::to_string(scoreType) +
                          " is not uploaded");
        return;
    }
    StartCoroutine(Upload(scoreType));
}

eng::Routine ScoreUpload::Upload(int scoreType) {
    // Lives in the coroutine's frame, so the flag stays set through the 0.1 second wait at the
    // end. It does not span the page's arrival, which receivingFlag tracks.
    Uploading uploading(isUploading);
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    if (scoreType == RankCache::kEliteDailyBoard && !profile)
        eng::log::warning("ScoreUpload: there is no profile whose elite daily best to upload");
    if (scoreType == RankCache::kEliteDailyBoard && profile) {
        long long score = profile->eliteTargetGameData.DailyBestScore();
        SettingData* settings = SettingData::Instance();
        // Without settings, or with rankDisplay other than 0, the page is read back; otherwise the
        // score goes out through the queueing handler with no receiver, and no completion is
        // announced.
        if (!settings || settings->rankDisplay != 0) {
            eng::Ref<ScoreUpload> self(this);
            auto& handler = GPSubmitScoreListHandler::NewGPSubmitScoreHandler(
                scoreType,
                [self](int board, const GPSubmitScoreListHandler::Page& page, eng::BoardTimeSpan span) {
                    if (ScoreUpload* upload = self.get()) upload->RankRecieve(board, page, span);
                },
                eng::BoardTimeSpan::daily);
            handler.SubmitScore(score);
            // The handler waits a frame before it does anything, so its answer cannot clear this
            // flag before it is set.
            receivingFlag[scoreType] = 1;
            OnRecievingRank.doAction(scoreType);
        } else {
            GPSubmitScoreHandler::NewGPSubmitScoreHandler(scoreType).SubmitScore(score);
        }
    }
    co_await eng::WaitForSecondsRealtime(0.1f);
}

void ScoreUpload::Complete(int board, bool success) {
    OnRecievingRankComplete.doAction(board, success);
}

void ScoreUpload::RankRecieve(int board, const GPSubmitScoreListHandler::Page& page, eng::BoardTimeSpan) {
    if (board < 0 || board >= RankCache::kBoardCount) {
        eng::log::error("ScoreUpload: a page of leaderboard " + std::to_string(board) +
                        ", which does not exist");
        return;
    }
    // Cleared ahead of the early returns below, so a failed page does not leave the board marked
    // as receiving.
    receivingFlag[static_cast<std::size_t>(board)] = 0;
    if (!page) {
        Complete(board, false);
        return;
    }
    eng::GamesService* service = GamesServiceSlot::current();
    std::string me = service ? service->playerId() : "";
    // Without a service the id is empty, and then no entry counts as the player's.
    auto mine = std::find_if(page->begin(), page->end(),
                             [&me](const eng::BoardScore& s) { return !me.empty() && s.playerId == me; });
    if (mine == page->end()) {
        Complete(board, false);
        return;
    }
    DataClass* data = DataClass::Instance();
    if (!data) {
        eng::log::warning("ScoreUpload: there is no data singleton to keep the ranks of board " +
                          std::to_string(board));
        Complete(board, false);
        return;
    }
    RankCache& cache = data->rankCache;
    cache.leaderboardScore[board] = mine->score;
    UserData* profile = data->userData();
    if (board == RankCache::kEliteDailyBoard && profile) {
        // The service may know a better score of today than this device does (another device).
        EliteTargetGameData& elite = profile->eliteTargetGameData;
        int known = clampedToInt(mine->score);
        // Scores only go up: 400 here against 650 on the service becomes 650, while 700 here
        // stays.
        if (elite.DailyBestScore() < known) elite.DailyBestScore(known);
        if (elite.BestScore() < known) elite.BestScore(known);
    }
    CheckAndUpdatePDTDatePass();
    cache.leaderboardRank[board] = mine->rank;
    cache.ClearRankData(board);
    // A player ranked 12 gives limit 17, so others on ranks up to 17 are kept. The player is left
    // out of the list, as leaderboardRank and leaderboardScore hold that entry.
    int limit = std::max(1, mine->rank + kRanksBelowKept);
    for (const eng::BoardScore& s : *page)
        if (s.rank <= limit && s.playerId != me) cache.AddRankData(board, s.rank, s.score, s.playerName);
    cache.SortRankData(board);
    // Comes last, so listeners find the list filled and sorted.
    Complete(board, true);
}

void describe(eng::TypeBuilder<ScoreUpload>& t) {
    t.name("ScoreUpload");
    t.field("isUploading", &ScoreUpload::isUploading).notStored();
    t.method("Instance", &ScoreUpload::Instance);
    t.method("UploadScore", &ScoreUpload::UploadScore);
}

}  // namespace game
