#pragma once
// Uploads the elite daily best (board 3) and, when ranks are shown, reads the board's daily
// page back into the data singleton's rank cache: the player's score and rank, and everybody
// on the page who ranks above the player or at most five places below.
//
// The first one created becomes Instance() until it is destroyed. One upload runs at a time, and
// only while the player is signed in.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/VelaAction.h"
#include "game/services/GPSubmitScoreListHandler.h"

namespace game {

class ScoreUpload : public eng::Component {
public:
    // Places below the player that the cache keeps.
    static constexpr int kRanksBelowKept = 5;

    static ScoreUpload* Instance() { return instance_; }

    bool isUploading = false;
    // 1 while a page of that board is being received.
    std::array<int, 5> receivingFlag{};
    VelaAction<int> OnRecievingRank;
    VelaAction<int, bool> OnRecievingRankComplete;

    // Starts an upload of the board's score unless one runs or the player is signed out; only
    // board 3 sends anything.
    void UploadScore(int scoreType);
    // A page of a board has arrived (none: it could not be read).
    void RankRecieve(int board, const GPSubmitScoreListHandler::Page& page, eng::BoardTimeSpan span);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    eng::Routine Upload(int scoreType);
    void Complete(int board, bool success);

    static inline ScoreUpload* instance_ = nullptr;
};

void describe(eng::TypeBuilder<ScoreUpload>& t);

}  // namespace game
