/*
 * Answers the game from the public fields a test fills in. Requests are logged in `calls` at once.
 * Apart from signIn, whose outcome is settled on delivery, an answer is worked out when the call
 * is made and then queued until poll() hands it over. So a sign-in still waiting does not help
 * calls made before it lands. Submitted scores and achievement changes are only recorded; they do
 * not alter what later loads return.
 */
#include "engine/services/FakeGamesService.h"

#include <utility>

namespace eng {

std::vector<FakeGamesService::Call> FakeGamesService::callsOf(const std::string& what) const {
    std::vector<Call> found;
    for (const Call& c : calls)
        if (c.what == what) found.push_back(c);
    return found;
}

void FakeGamesService::answer(Call call, ServiceDone done, bool result) {
    calls.push_back(std::move(call));
    answers_.replyIn(answerFrames, std::move(done), result);
}

void FakeGamesService::signIn(ServiceDone done) {
    calls.push_back({"signIn", "", 0});
    answers_.post(
        [this, done = std::move(done)] {
            // Signed in when the answer arrives, as a real service would be.
            if (signInAnswer) signedIn = true;
            // signInAnswer is read on delivery, so a test can still change it after the call. A
            // false answer leaves signedIn as it was.
            if (done) done(signInAnswer);
        },
        answerFrames);
}

void FakeGamesService::signOut() {
    calls.push_back({"signOut", "", 0});
    signedIn = false;
}

void FakeGamesService::setPopupPosition(PopupPosition position) {
    calls.push_back({"setPopupPosition", "", static_cast<double>(position)});
    popupPosition = position;
}

void FakeGamesService::submitScore(const std::string& board, long long score, ServiceDone done) {
    answer({"submitScore", board, static_cast<double>(score)}, std::move(done), signedIn && reportAnswer);
}

void FakeGamesService::loadScores(const std::string& board, BoardTimeSpan span,
                                  std::function<void(bool, std::vector<BoardScore>)> done) {
    calls.push_back({"loadScores", board, static_cast<double>(span)});
    bool ok = signedIn && loadAnswer;
    // The span is only recorded: the page is the board's whole list, in the order the test stored
    // it. Asking for an unknown board adds an empty entry to `boards` and still answers true.
    std::vector<BoardScore> page = ok ? boards[board] : std::vector<BoardScore>{};
    answers_.replyIn(answerFrames, std::move(done), ok, std::move(page));
}

void FakeGamesService::loadPlayerScore(const std::string& board,
                                       std::function<void(std::optional<BoardScore>)> done) {
    calls.push_back({"loadPlayerScore", board, 0});
    std::optional<BoardScore> mine;
    // The signed-in check comes first because playerId() is empty while signed out and could match
    // an entry with no id. If several entries match, the last one wins.
    if (signedIn && loadAnswer)
        for (const BoardScore& s : boards[board])
            if (s.playerId == playerId()) mine = s;
    answers_.replyIn(answerFrames, std::move(done), mine);
}

void FakeGamesService::reportProgress(const std::string& id, double percent, ServiceDone done) {
    answer({"reportProgress", id, percent}, std::move(done), signedIn && reportAnswer);
}

void FakeGamesService::unlockAchievement(const std::string& id, ServiceDone done) {
    answer({"unlock", id, 100}, std::move(done), signedIn && reportAnswer);
}

void FakeGamesService::incrementAchievement(const std::string& id, int steps, ServiceDone done) {
    answer({"increment", id, static_cast<double>(steps)}, std::move(done), signedIn && reportAnswer);
}

void FakeGamesService::revealAchievement(const std::string& id, ServiceDone done) {
    answer({"reveal", id, 0}, std::move(done), signedIn && reportAnswer);
}

void FakeGamesService::loadAchievements(std::function<void(bool, std::vector<ServiceAchievement>)> done) {
    calls.push_back({"loadAchievements", "", 0});
    bool ok = signedIn && loadAnswer;
    std::vector<ServiceAchievement> list = ok ? achievements : std::vector<ServiceAchievement>{};
    answers_.replyIn(answerFrames, std::move(done), ok, std::move(list));
}

bool FakeGamesService::showAchievements() {
    calls.push_back({"showAchievements", "", 0});
    if (signedIn) ++screensShown;
    return signedIn;
}

bool FakeGamesService::showLeaderboard(const std::string& board) {
    calls.push_back({"showLeaderboard", board, 0});
    if (signedIn) ++screensShown;
    return signedIn;
}

void FakeGamesService::showSavedGamePicker(const SavedGamePicker& picker, SlotDone done) {
    calls.push_back({"showSavedGamePicker", picker.title, static_cast<double>(picker.slotsShown)});
    lastPicker = picker;
    bool chosen = signedIn && pickerChoice.has_value();
    // With nothing chosen the callback gets false and a blank slot, so pickerChoice is never read
    // while unset.
    answers_.replyIn(answerFrames, std::move(done), chosen, chosen ? *pickerChoice : SavedGameSlot{});
}

void FakeGamesService::openSavedGame(const std::string& slot, SlotDone done) {
    calls.push_back({"openSavedGame", slot, 0});
    // An empty slot name fails even when signed in, and a failed open leaves the waiting conflicts
    // in place.
    bool ok = signedIn && savedGameAnswer && !slot.empty();
    SavedGameSlot opened{slot, "", 0.0};
    if (ok) {
        auto& versions = conflicts[slot];
        auto found = savedGames.find(slot);
        // The longest played time wins, and a tie keeps the version already held. With 50 seconds
        // saved and conflicts of 80 and 60, 80 replaces 50 and then 60 loses to 80. `found` is
        // looked up again after a store because the slot may not have existed before.
        for (SavedGame& v : versions)
            if (found == savedGames.end() || v.playedSeconds > found->second.playedSeconds) {
                savedGames[slot] = v;
                found = savedGames.find(slot);
            }
        conflicts.erase(slot);
        // A slot with no save still opens successfully, with a blank description and zero seconds,
        // and is not added to savedGames.
        if (found != savedGames.end())
            opened = {slot, found->second.description, found->second.playedSeconds};
    }
    answers_.replyIn(answerFrames, std::move(done), ok, opened);
}

void FakeGamesService::writeSavedGame(const std::string& slot, const SavedGame& game, ServiceDone done) {
    bool ok = signedIn && savedGameAnswer;
    // Stored before the answer is delivered, so a read issued straight after this call already
    // sees the new bytes.
    if (ok) savedGames[slot] = game;
    answer({"writeSavedGame", slot, 0}, std::move(done), ok);
}

void FakeGamesService::readSavedGame(const std::string& slot,
                                     std::function<void(std::optional<SavedGame>)> done) {
    calls.push_back({"readSavedGame", slot, 0});
    std::optional<SavedGame> game;
    auto found = savedGames.find(slot);
    if (signedIn && savedGameAnswer && found != savedGames.end()) game = found->second;
    answers_.replyIn(answerFrames, std::move(done), std::move(game));
}

}  // namespace eng
