/*
 * Sends one score and then asks for the player's rank, as a coroutine on the handler's own object.
 * SubmitScore starts Submit, which polls the static submitQueue until it is 0, takes it, sends the
 * score and, with a receiver, calls RequestRank. The answer reaches OnRank, which either reads
 * again or ends in Report, while Submit waits for done_ or the deadline. The service pointer is
 * fetched again after a wait, since another service may be installed by then.
 */
#include "game/services/GPSubmitScoreHandler.h"

#include <string>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"
#include "game/services/RequestObject.h"

namespace game {

namespace {

constexpr const char* kWho = "GPSubmitScoreHandler";

// Frees the slot when this submission still holds it, so it is freed once.
void release(bool& held) {
    // The report's answer and ReleaseSlot share this flag: whichever comes second must not zero
    // submitQueue, as another handler may have taken it by then.
    if (!held) return;
    held = false;
    GPSubmitScoreHandler::submitQueue = 0;
}

}  // namespace

std::string GPSubmitScoreHandler::ObjectName(int board) {
    return "submitHandle_" + std::to_string(board);
}

GPSubmitScoreHandler& GPSubmitScoreHandler::NewGPSubmitScoreHandler(int board, RankReceive rankRecieve) {
    // The board is checked before the object is made, so a bad number throws without leaving an
    // object behind.
    auto& handler = NewRequestObject<GPSubmitScoreHandler>(ObjectName(CheckedLeaderboard(board)), false);
    handler.rankType = board;
    handler.rankRecieve = std::move(rankRecieve);
    return handler;
}

void GPSubmitScoreHandler::SubmitScore(long long score) {
    if (started_) return;
    started_ = true;
    scoreBackup = score;
    StartCoroutine(Submit());
}

void GPSubmitScoreHandler::ReleaseSlot() {
    // Null until Submit takes the slot, so a handler destroyed while still queueing frees nothing.
    if (slot_) release(*slot_);
    assignActionScoreSubmited = false;
}

eng::Routine GPSubmitScoreHandler::Submit() {
    co_await eng::WaitForSecondsRealtime(0.1f);
    std::string board;
    try {
        board = LeaderboardId(rankType);
    } catch (const eng::DataError& e) {
        eng::log::error(std::string(kWho) + ": " + e.what());
        Report(-1);
        co_return;
    }
    if (!IsSignedIn()) {
        Report(-1);
        co_return;
    }
    // No co_await stands between leaving this loop and setting submitQueue to 1, so two handlers
    // polling in the same frame cannot both take the slot.
    while (submitQueue != 0)
        co_await eng::WaitForSecondsRealtime(0.1f);
    // The player may have signed out while this one waited its turn.
    eng::GamesService* service = GamesServiceSlot::current();
    if (!service || !service->isSignedIn()) {
        Report(-1);
        co_return;
    }
    submitQueue = 1;
    slot_ = std::make_shared<bool>(true);
    assignActionScoreSubmited = true;
    eng::Ref<GPSubmitScoreHandler> self(this);
    // Whatever the report's result, its answer frees the slot.
    service->submitScore(board, scoreBackup, [slot = slot_, self](bool) {
        release(*slot);
        if (GPSubmitScoreHandler* h = self.get()) h->assignActionScoreSubmited = false;
    });
    co_await eng::WaitForSecondsRealtime(0.02f);
    if (!rankRecieve) {
        done_ = true;
        eng::Destroy(gameObject());
        co_return;
    }
    service = GamesServiceSlot::current();
    if (!service) {
        Report(-1);
        co_return;
    }
    // The clock starts only here, so time spent queueing for the slot does not count.
    double deadline = DeadlineIn(ttlTimeOut);
    RequestRank(*service, board);
    co_await eng::WaitUntil([this, deadline] { return done_ || Passed(deadline); });
    if (done_) co_return;
    eng::log::warning(std::string(kWho) + ": no rank on " + board + " came in time");
    Report(-1);
}

void GPSubmitScoreHandler::RequestRank(eng::GamesService& service, const std::string& board) {
    assignActionScoreRequestReceivedSpaned = true;
    eng::Ref<GPSubmitScoreHandler> self(this);
    service.loadPlayerScore(board, [self, board](std::optional<eng::BoardScore> mine) {
        if (GPSubmitScoreHandler* h = self.get()) h->OnRank(mine, board);
    });
}

void GPSubmitScoreHandler::OnRank(const std::optional<eng::BoardScore>& mine, const std::string& board) {
    assignActionScoreRequestReceivedSpaned = false;
    if (done_) return;
    if (mine) {
        Report(mine->rank);
        return;
    }
    eng::GamesService* service = GamesServiceSlot::current();
    // With ttlRank 1 the first empty read brings it to 0 and reports -1; with 3, up to two more
    // reads follow, all under the one deadline set in Submit.
    if (--ttlRank > 0 && service) {
        RequestRank(*service, board);
        return;
    }
    Report(-1);
}

void GPSubmitScoreHandler::Report(int rank) {
    if (done_) return;
    done_ = true;
    eng::Destroy(gameObject());
    ReportTo(kWho, rankRecieve, rankType, rank);
}

void describe(eng::TypeBuilder<GPSubmitScoreHandler>& t) {
    t.name("GPSubmitScoreHandler");
    t.field("rankType", &GPSubmitScoreHandler::rankType);
    t.field("ttlRank", &GPSubmitScoreHandler::ttlRank);
    t.field("ttlTimeOut", &GPSubmitScoreHandler::ttlTimeOut);
}

}  // namespace game
