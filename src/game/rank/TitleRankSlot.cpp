/*
 * Shows a stored place at once and otherwise asks for one through LoadRank, which submits a score
 * and gets the rank back in RankRecieve. isTrying spans the time from request to answer and holds
 * back the delayed and the button reload. The places and rankLoadFlag live in the shared match
 * state, so they outlast a slot and are seen by the other slots.
 */
#include "game/rank/TitleRankSlot.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/VelaUtility.h"
#include "game/match/DataClass.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/UserData.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

constexpr int kKnownTab = 0;
constexpr int kUnknownTab = 1;
constexpr int kTitleBoards = 4;  // the elite points board has no title slot

// Points into the match state, so writing through it stores the place; null for a board outside
// the cache.
int* storedPlace(DataClass& data, int board) {
    if (board < 0 || board >= GameData::kRankSlots) return nullptr;
    return &data.gameData.rankCache[static_cast<std::size_t>(board)];
}

}  // namespace

void TitleRankSlot::showLoading(bool show) {
    if (eng::GameObject* mark = loadingObj.get()) mark->SetActive(show);
}

void TitleRankSlot::selectTab(int entry) {
    if (VelaTab* tab = rankTab.get()) tab->TabSelect(entry);
}

void TitleRankSlot::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Ends a Reload still waiting from an earlier enabling, so that waits do not pile up.
    StopAllCoroutines();
    showLoading(isTrying);
    int* place = storedPlace(*data, leaderboardID);
    if (!place || *place <= 0) {
        selectTab(kUnknownTab);
        StartCoroutine(Reload());
    } else {
        selectTab(kKnownTab);
        if (eng::Text* label = rankText.get()) label->text = VelaUtility::getNumberSeqString(*place, false);
    }
    // The flag is shared, and setting it to 1 before loading keeps the slots enabled next from
    // reloading too. From 1 on, 11 is the first value that triggers again.
    int& flag = data->gameData.rankLoadFlag;
    if (flag == 0 || flag > kReloadAfterRounds) {
        flag = 1;
        LoadRank();
    }
}

// A slot that already asked through the flag in onEnable is skipped here while its answer is
// outstanding.
eng::Routine TitleRankSlot::Reload() {
    co_await eng::WaitForSeconds(1.0f);
    if (!isTrying) LoadRank();
}

void TitleRankSlot::ButtonAct_Reload() {
    if (!isTrying) LoadRank();
}

void TitleRankSlot::LoadRank() {
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    if (!profile) {
        eng::log::warning("TitleRankSlot: there is no profile whose scores to submit");
        return;
    }
    isTrying = true;
    showLoading(true);
    if (leaderboardID < 0 || leaderboardID >= kTitleBoards) {
        eng::log::error("TitleRankSlot: board " + std::to_string(leaderboardID) + " has no title place");
        return;
    }
    // The answer can come after the slot is gone; the Ref is empty then and the rank is dropped.
    eng::Ref<TitleRankSlot> self(this);
    auto& handler = GPSubmitScoreHandler::NewGPSubmitScoreHandler(leaderboardID, [self](int board, int rank) {
        if (TitleRankSlot* slot = self.get()) slot->RankRecieve(board, rank);
    });
    CheckPDTDayPass(this);
    const GameRecordData& records = profile->recordData;
    long long score = 0;
    if (leaderboardID == 0) score = records.GetSingleAllSasonScore();
    if (leaderboardID == 1) score = records.GetDualAllSasonScore();
    if (leaderboardID == 2) score = records.GetHuntingAllSasonScore();
    // Board 3 (the elite daily best): 0 changes nothing on the board and brings the rank back.
    handler.SubmitScore(score);
}

// An answer for another board is ignored and leaves isTrying set. A rank of 0 or less selects the
// unknown tab but keeps the stored place, so the next enabling can still show the earlier one.
void TitleRankSlot::RankRecieve(int id, int rank) {
    if (id != leaderboardID) return;
    isTrying = false;
    showLoading(false);
    eng::Text* label = rankText.get();
    if (rank > 0) {
        selectTab(kKnownTab);
        if (DataClass* data = DataClass::Instance())
            if (int* place = storedPlace(*data, id)) *place = rank;
        if (label) label->text = VelaUtility::getNumberSeqString(rank, false);
    } else {
        selectTab(kUnknownTab);
        if (label) label->text = std::to_string(rank);
    }
}

void describe(eng::TypeBuilder<TitleRankSlot>& t) {
    t.name("TitleRankSlot");
    t.field("leaderboardID", &TitleRankSlot::leaderboardID);
    t.field("rankText", &TitleRankSlot::rankText);
    t.field("rankTab", &TitleRankSlot::rankTab);
    t.field("loadingObj", &TitleRankSlot::loadingObj);
    // A stored true would make Reload and ButtonAct_Reload skip their load although no answer is
    // on its way.
    t.field("isTrying", &TitleRankSlot::isTrying).notStored();
    t.method("LoadRank", &TitleRankSlot::LoadRank);
    t.method("ButtonAct_Reload", &TitleRankSlot::ButtonAct_Reload);
}

}  // namespace game
