/*
 * Submits the player's score for the current mode and fills the rows from the board page that
 * comes back. UploadScore goes straight to Upload when signed in; otherwise the sign-in entry
 * shows, and ButtonActToLogin runs Upload after a successful sign-in. Upload shows the loading
 * entry and passes a callback to RecieveLeaderboard, which ends in the failed entry or the list.
 * The panel may be gone when an answer arrives, so the callbacks hold an eng::Ref and test it
 * first.
 */
#include "game/screens/RecordPanel.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/VelaUtility.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"
#include "game/services/SocialManager.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

// LeaderboardOfMode's result is compared with kEliteDaily, so the two must keep the same
// numbering.
constexpr int kEliteDaily = 3;
constexpr int kEliteTotal = 4;

}  // namespace

void RecordEntity::Init(int rank, const std::string& name, long long score, bool isPlayer) {
    if (rank <= 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetLabel(rankText, std::to_string(rank));
    // A name of 18 characters stays whole; one of 19 becomes its first 16 and three dots.
    SetLabel(nameText, name.size() > kLongestName ? name.substr(0, 16) + "..." : name);
    // 999999 is still written by CountText; 1000000 is the first score to be shortened.
    SetLabel(scoreText, score < kShortFrom ? CountText(score)
                                           : VelaUtility::intToSimple(static_cast<double>(score), true));
    ShowObject(isPlayerMark, isPlayer);
}

void RecordUIControl::select(const eng::Ref<VelaTab>& tab, int entry) {
    if (VelaTab* t = tab.get()) t->TabSelect(entry);
}

void RecordUIControl::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const std::optional<int> board = LeaderboardOfMode(data->gameData.gameMode);
    if (!board) return;
    select(nameTab, *board);
    select(scopeTab, *board == kEliteDaily ? 1 : 0);
}

void RecordUIControl::UploadScore() {
    if (IsSignedIn())
        Upload();
    else
        select(socialTab, kSignIn);
}

void RecordUIControl::Upload() {
    DataClass* data = DataClass::Instance();
    const UserData* profile = data ? data->userData() : nullptr;
    const std::optional<int> board = data ? LeaderboardOfMode(data->gameData.gameMode) : std::nullopt;
    // Checked before the loading entry is shown, since with nothing submitted no answer would come
    // to replace it.
    if (!profile || !board) return;
    select(socialTab, kLoading);
    eng::Ref<RecordUIControl> self(this);
    auto receive = [self](int b, const GPSubmitScoreListHandler::Page& page, eng::BoardTimeSpan span) {
        if (RecordUIControl* panel = self.get()) panel->RecieveLeaderboard(b, page, span);
    };
    if (*board == kEliteDaily) {
        // The elite mode submits to two boards, but only the daily one carries the callback, so
        // the panel is filled once, from the daily page.
        GPSubmitScoreListHandler::NewGPSubmitScoreHandler(kEliteTotal, nullptr, eng::BoardTimeSpan::allTime)
            .SubmitScore(LeaderboardScore(kEliteTotal, *profile));
        GPSubmitScoreListHandler::NewGPSubmitScoreHandler(kEliteDaily, receive, eng::BoardTimeSpan::daily)
            .SubmitScore(LeaderboardScore(kEliteDaily, *profile));
    } else {
        GPSubmitScoreListHandler::NewGPSubmitScoreHandler(*board, receive, eng::BoardTimeSpan::allTime)
            .SubmitScore(LeaderboardScore(*board, *profile));
    }
}

void RecordUIControl::RecieveLeaderboard(int, const GPSubmitScoreListHandler::Page& page,
                                         eng::BoardTimeSpan span) {
    if (!page) {
        select(socialTab, kFailed);
        return;
    }
    select(socialTab, kList);
    const eng::GamesService* service = GamesServiceSlot::current();
    const std::string me = service ? service->playerId() : std::string();
    int first = 1;
    if (span == eng::BoardTimeSpan::daily) {
        // Without a player id no entry counts as the player's, so an empty id on the board cannot
        // match an empty one here.
        auto mine = std::find_if(page->begin(), page->end(),
                                 [&](const eng::BoardScore& e) { return !me.empty() && e.playerId == me; });
        // Rank 7 starts the list at 5, giving ranks 5 to 9; rank 1 would give -1 and is held at 1.
        // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in
        // order. A player not on the page leaves the start at 1.
        if (mine != page->end()) first = std::clamp(mine->rank - 2, 1, std::max(1, mine->rank));
    }
    std::vector<const eng::BoardScore*> rows;
    // Takes the first five fitting entries in page order, without sorting; rows points into the
    // page, so it must not outlive it.
    for (const eng::BoardScore& e : *page)
        if (e.rank >= first && rows.size() < kRows) rows.push_back(&e);
    for (std::size_t k = 0; k < rankEntity.size(); ++k) {
        RecordEntity* row = rankEntity[k].get();
        if (!row) continue;
        // Row objects beyond the entries found get rank 0, which hides what an earlier page left
        // in them.
        if (k < rows.size())
            row->Init(static_cast<int>(k) + first, rows[k]->playerName, rows[k]->score,
                      !me.empty() && rows[k]->playerId == me);
        else
            row->Init(0, {}, 0, false);
    }
}

void RecordUIControl::ButtonActToLogin() {
    select(socialTab, kSignIn);
    eng::Ref<RecordUIControl> self(this);
    SocialManager::SignToSocialAction([self](bool ok) {
        // A failed sign-in leaves the offer up.
        if (RecordUIControl* panel = self.get(); panel && ok) panel->Upload();
    });
}

void RecordUIControl::ButtonToLeaderboard() {
    DataClass* data = DataClass::Instance();
    SocialManager* social = SocialManager::Instance();
    const std::optional<int> board = data ? LeaderboardOfMode(data->gameData.gameMode) : std::nullopt;
    if (!social || !board) return;
    // A DataError from finding the id or opening the board is logged here and does not travel on
    // to the button's caller.
    try {
        social->ShowLeaderboard(LeaderboardId(*board));
    } catch (const eng::DataError& e) {
        eng::log::error(std::string("RecordUIControl: ") + e.what());
    }
}

void describe(eng::TypeBuilder<RecordEntity>& t) {
    t.name("RecordEntity");
    t.field("rankText", &RecordEntity::rankText);
    t.field("nameText", &RecordEntity::nameText);
    t.field("scoreText", &RecordEntity::scoreText);
    t.field("isPlayerMark", &RecordEntity::isPlayerMark);
}

void describe(eng::TypeBuilder<RecordUIControl>& t) {
    using R = RecordUIControl;
    t.name("RecordUIControl").base<VelaAnimateClose>();
    t.field("nameTab", &R::nameTab);
    t.field("scopeTab", &R::scopeTab);
    t.field("socialTab", &R::socialTab);
    t.field("rankEntity", &R::rankEntity);
    t.field("myRankEntity", &R::myRankEntity);
    t.method("UploadScore", &R::UploadScore);
    t.method("ButtonActToLogin", &R::ButtonActToLogin);
    t.method("ButtonToLeaderboard", &R::ButtonToLeaderboard);
}

}  // namespace game
