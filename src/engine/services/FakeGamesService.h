#pragma once
// A games service for tests: the test decides every answer (public fields below) and reads what
// was asked (`calls`); answers arrive `answerFrames` polls later, never inside the call.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/GamesService.h"
#include "engine/services/PendingAnswers.h"

namespace eng {

class FakeGamesService : public GamesService {
public:
    struct Call {
        std::string what;  // "signIn", "submitScore", "reportProgress", "unlock", "increment", ...
        std::string id;    // board, achievement or slot
        double value = 0;  // score, percent, steps, the board span or the pop-up position
    };

    // ---- Script
    bool signedIn = false;
    bool signInAnswer = true;     // what a sign-in answers (and whether it signs in)
    bool reportAnswer = true;     // submissions and achievement changes
    bool loadAnswer = true;       // score and achievement loads
    bool savedGameAnswer = true;  // saved-game calls
    int answerFrames = 1;
    std::map<std::string, std::vector<BoardScore>> boards;
    std::vector<ServiceAchievement> achievements;
    std::map<std::string, SavedGame> savedGames;
    // What the slot picker answers: the chosen slot (name empty for a new one), or none.
    std::optional<SavedGameSlot> pickerChoice;
    // Versions of a slot written by other devices: an open keeps the longest played time among
    // them and savedGames, and clears them.
    std::map<std::string, std::vector<SavedGame>> conflicts;
    SavedGamePicker lastPicker;

    // ---- Record
    std::vector<Call> calls;
    int screensShown = 0;
    PopupPosition popupPosition = PopupPosition::serviceDefault;
    // The calls of one kind.
    std::vector<Call> callsOf(const std::string& what) const;

    void signIn(ServiceDone done) override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn; }
    std::string playerId() const override { return signedIn ? "fake-player" : ""; }
    void setPopupPosition(PopupPosition position) override;

    void submitScore(const std::string& board, long long score, ServiceDone done) override;
    void loadScores(const std::string& board, BoardTimeSpan span,
                    std::function<void(bool, std::vector<BoardScore>)> done) override;
    void loadPlayerScore(const std::string& board,
                         std::function<void(std::optional<BoardScore>)> done) override;

    void reportProgress(const std::string& id, double percent, ServiceDone done) override;
    void unlockAchievement(const std::string& id, ServiceDone done) override;
    void incrementAchievement(const std::string& id, int steps, ServiceDone done) override;
    void revealAchievement(const std::string& id, ServiceDone done) override;
    void loadAchievements(std::function<void(bool, std::vector<ServiceAchievement>)> done) override;

    bool showAchievements() override;
    bool showLeaderboard(const std::string& board) override;

    void showSavedGamePicker(const SavedGamePicker& picker, SlotDone done) override;
    void openSavedGame(const std::string& slot, SlotDone done) override;
    void writeSavedGame(const std::string& slot, const SavedGame& game, ServiceDone done) override;
    void readSavedGame(const std::string& slot, std::function<void(std::optional<SavedGame>)> done) override;

    void poll(double realDelta) override { answers_.poll(realDelta); }

private:
    // Records the call and answers `result` later.
    void answer(Call call, ServiceDone done, bool result);

    PendingAnswers answers_;
};

}  // namespace eng
