#pragma once
// One score for one leaderboard, then (for a receiver) the player's rank on it, on its own
// object "submitHandle_<board>". Only one of these reports a score at a time: each waits for
// the shared submission slot, holds it from its report until the service answers the report
// (or until it is destroyed, whichever comes first), and the slot is released exactly once.
//
// The receiver hears (board, rank) once, on a later frame: the rank, or -1 when the player is
// not signed in, the board has no identifier, the rank cannot be read, or no rank came within
// ttlTimeOut seconds of real time. The object is destroyed once it is done; destroyed before
// that (a scene change), it reports nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Protected.h"
#include "engine/scene/Component.h"
#include "engine/services/GamesService.h"

namespace game {

class GPSubmitScoreHandler : public eng::Component {
public:
    using RankReceive = std::function<void(int board, int rank)>;

    // A new handler on a new object; SubmitScore starts it. Without a receiver no rank is read.
    // Throws std::out_of_range for a board other than 0 to 4.
    static GPSubmitScoreHandler& NewGPSubmitScoreHandler(int board, RankReceive rankRecieve = {});

    // "submitHandle_" and the board number.
    static std::string ObjectName(int board);

    // Keeps the score and starts the submission; a second call does nothing.
    void SubmitScore(long long score);

    // 1 while a handler holds the submission slot; shared by all of them for the whole run.
    static inline int submitQueue = 0;

    int rankType = 0;
    RankReceive rankRecieve;
    eng::Protected<long long> scoreBackup = 0;
    int ttlRank = 1;                                      // reads of the rank allowed
    float ttlTimeOut = 10.0f;                             // real seconds for the rank to come once asked for
    bool assignActionScoreSubmited = false;               // holds the submission slot
    bool assignActionScoreRequestReceivedSpaned = false;  // a rank read is outstanding

protected:
    void onDestroy() override { ReleaseSlot(); }

private:
    eng::Routine Submit();
    void RequestRank(eng::GamesService& service, const std::string& board);
    void OnRank(const std::optional<eng::BoardScore>& mine, const std::string& board);
    void Report(int rank);
    void ReleaseSlot();

    // Whether this submission still holds the slot; shared with the report's answer, which may
    // come after the handler is gone.
    std::shared_ptr<bool> slot_;
    bool started_ = false;
    bool done_ = false;
};

void describe(eng::TypeBuilder<GPSubmitScoreHandler>& t);

}  // namespace game
