/*
 * Sends one score and, once the service answers, asks for a page of the same board. Submit sends
 * the score and then only waits for done_ or the deadline; the callbacks carry the work on through
 * OnReported to Report. Page, failure and time-out all end in Report, where done_ lets the first
 * of them through and turns the rest back.
 */
#include "game/services/GPSubmitScoreListHandler.h"

#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"
#include "game/services/RequestObject.h"

namespace game {

namespace {
constexpr const char* kWho = "GPSubmitScoreListHandler";
}

GPSubmitScoreListHandler& GPSubmitScoreListHandler::NewGPSubmitScoreHandler(int board,
                                                                            PageReceive rankRecieve,
                                                                            eng::BoardTimeSpan timeSpanType) {
    // The object gets the same name as a GPSubmitScoreHandler's for this board, so the name alone
    // does not tell the two apart.
    auto& handler = NewRequestObject<GPSubmitScoreListHandler>(
        GPSubmitScoreHandler::ObjectName(CheckedLeaderboard(board)), false);
    handler.rankType = board;
    handler.rankRecieve = std::move(rankRecieve);
    handler.timeSpanType = timeSpanType;
    return handler;
}

void GPSubmitScoreListHandler::SubmitScore(long long score) {
    if (started_) return;
    started_ = true;
    scoreBackup = score;
    StartCoroutine(Submit());
}

eng::Routine GPSubmitScoreListHandler::Submit() {
    // Never inside the call: the caller may still be setting up for the answer.
    co_await eng::NextFrame{};
    std::string board;
    try {
        board = LeaderboardId(rankType);
    } catch (const eng::DataError& e) {
        eng::log::error(std::string(kWho) + ": " + e.what());
        Report(std::nullopt);
        co_return;
    }
    eng::GamesService* service = GamesServiceSlot::current();
    if (!service || !service->isSignedIn()) {
        Report(std::nullopt);
        co_return;
    }
    assignActionScoreSubmited = true;
    eng::Ref<GPSubmitScoreListHandler> self(this);
    service->submitScore(board, scoreBackup, [self, board](bool) {
        if (GPSubmitScoreListHandler* h = self.get()) h->OnReported(board);
    });
    // The score is already on its way, so the object can go at once; done_ keeps OnReported from
    // asking for a page if the answer still finds the handler.
    if (!rankRecieve) {
        done_ = true;
        eng::Destroy(gameObject());
        co_return;
    }
    // One deadline covers both requests: with 10 seconds, a report answered after 8 leaves 2 for
    // the page.
    double deadline = DeadlineIn(ttlTimeOut);
    co_await eng::WaitUntil([this, deadline] { return done_ || Passed(deadline); });
    if (done_) co_return;
    eng::log::warning(std::string(kWho) + ": no page of " + board + " came in time");
    Report(std::nullopt);
}

void GPSubmitScoreListHandler::OnReported(const std::string& board) {
    // The report's own result is not told apart: the page shows what the service holds.
    assignActionScoreSubmited = false;
    eng::GamesService* service = GamesServiceSlot::current();
    // After a time-out the receiver has already been told, so a late answer asks for no page.
    if (done_) return;
    if (!service) {
        Report(std::nullopt);
        return;
    }
    assignActionScoreRequestReceivedSpaned = true;
    eng::Ref<GPSubmitScoreListHandler> self(this);
    service->loadScores(board, timeSpanType, [self](bool ok, std::vector<eng::BoardScore> scores) {
        GPSubmitScoreListHandler* h = self.get();
        if (!h) return;
        h->assignActionScoreRequestReceivedSpaned = false;
        // A page that was read but has no entries still arrives as a page; only a failed read
        // becomes none.
        h->Report(ok ? Page(std::move(scores)) : std::nullopt);
    });
}

void GPSubmitScoreListHandler::Report(const Page& page) {
    if (done_) return;
    done_ = true;
    eng::Destroy(gameObject());
    ReportTo(kWho, rankRecieve, rankType, page, timeSpanType);
}

void describe(eng::TypeBuilder<GPSubmitScoreListHandler>& t) {
    t.name("GPSubmitScoreListHandler");
    t.field("rankType", &GPSubmitScoreListHandler::rankType);
    t.field("ttlTimeOut", &GPSubmitScoreListHandler::ttlTimeOut);
}

}  // namespace game
