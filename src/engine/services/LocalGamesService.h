#pragma once
// The games service of this machine: one local player who is signed in until signing out, whose
// scores, achievement states and saved games are kept in a JSON file of the writable folder
// (rewritten atomically after every change), ranked against a small fixed field of local
// rivals. The service's own screens do not exist here: showing them answers true and opens
// nothing, and the slot picker chooses for the player (see showSavedGamePicker). A file that
// cannot be read is moved aside and the service starts empty.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/GamesService.h"
#include "engine/services/PendingAnswers.h"

namespace eng {

class LocalGamesService : public GamesService {
public:
    // The file defaults to "gamesService.json" in the writable folder.
    explicit LocalGamesService(std::filesystem::path file = {});

    static constexpr const char* kPlayerId = "local-player";

    void signIn(ServiceDone done) override;
    void signOut() override;
    bool isSignedIn() const override;
    std::string playerId() const override;
    // Nothing pops up here; the position is only kept.
    void setPopupPosition(PopupPosition position) override { popupPosition_ = position; }
    PopupPosition popupPosition() const { return popupPosition_; }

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

    bool showAchievements() override { return isSignedIn(); }
    bool showLeaderboard(const std::string&) override { return isSignedIn(); }

    // Chooses the slot with the longest played time; with none, a new slot when creating is
    // offered, else nothing.
    void showSavedGamePicker(const SavedGamePicker& picker, SlotDone done) override;
    // Another process (another device sharing the folder) may have written the slot since this
    // one read the file: the version with the longer played time is kept.
    void openSavedGame(const std::string& slot, SlotDone done) override;
    void writeSavedGame(const std::string& slot, const SavedGame& game, ServiceDone done) override;
    void readSavedGame(const std::string& slot, std::function<void(std::optional<SavedGame>)> done) override;

    void poll(double realDelta) override { answers_.poll(realDelta); }

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    // The slot as the file holds it now; null when it has none or cannot be read.
    nlohmann::json slotOnDisk(const std::string& slot) const;
    // Writes the state; false (and logged) when the file could not be written.
    bool save();
    // The board's entries over the span, rivals and the player, best first, ranks set.
    std::vector<BoardScore> board(const std::string& id, BoardTimeSpan span) const;
    // Answers `done(false)` later when signed out; true when the call may go on.
    bool signedInOr(const ServiceDone& done);
    nlohmann::json& achievement(const std::string& id);
    void changeAchievement(const std::string& id, ServiceDone done,
                           const std::function<void(nlohmann::json&)>& change);

    std::filesystem::path file_;
    nlohmann::json state_;
    PendingAnswers answers_;
    PopupPosition popupPosition_ = PopupPosition::serviceDefault;
};

}  // namespace eng
