#pragma once
// One score for one leaderboard, then (for a receiver) a page of that board over a time span, on
// its own object "submitHandle_<board>". It does not wait for the submission slot.
//
// The receiver hears (board, page, span) once, on a later frame: the page, or none when the
// player is not signed in, the board has no identifier, the page cannot be read, or nothing came
// within ttlTimeOut seconds of real time. The object is destroyed once it is done; destroyed
// before that (a scene change), it reports nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/scene/Component.h"
#include "engine/services/GamesService.h"

namespace game {

class GPSubmitScoreListHandler : public eng::Component {
public:
    using Page = std::optional<std::vector<eng::BoardScore>>;
    using PageReceive = std::function<void(int board, const Page& page, eng::BoardTimeSpan span)>;

    // A new handler on a new object; SubmitScore starts it. Without a receiver no page is read.
    // Throws std::out_of_range for a board other than 0 to 4.
    static GPSubmitScoreListHandler& NewGPSubmitScoreHandler(int board, PageReceive rankRecieve,
                                                             eng::BoardTimeSpan timeSpanType);

    // Keeps the score and starts the submission; a second call does nothing.
    void SubmitScore(long long score);

    int rankType = 0;
    eng::BoardTimeSpan timeSpanType = eng::BoardTimeSpan::allTime;
    PageReceive rankRecieve;
    eng::Protected<long long> scoreBackup = 0;
    float ttlTimeOut = 10.0f;                             // real seconds for the report and the page together
    bool assignActionScoreSubmited = false;               // the report awaits its answer
    bool assignActionScoreRequestReceivedSpaned = false;  // the page is asked for

private:
    eng::Routine Submit();
    void OnReported(const std::string& board);
    void Report(const Page& page);

    bool started_ = false;
    bool done_ = false;
};

void describe(eng::TypeBuilder<GPSubmitScoreListHandler>& t);

}  // namespace game
