#pragma once
// The online games service as the game sees it: the player's sign-in, leaderboards,
// achievements, the service's own screens and the cloud save slots. Every answer comes through
// a callback from poll(), on the main thread, on a later frame than the call that asked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace eng {

using ServiceDone = std::function<void(bool)>;

enum class BoardTimeSpan { daily, weekly, allTime };

struct BoardScore {
    std::string playerId;
    std::string playerName;
    long long score = 0;
    int rank = 0;  // 1 is the best
};

struct ServiceAchievement {
    std::string id;
    double percentCompleted = 0.0;
    bool hidden = false;
    bool completed = false;
};

// Where the service's own pop-ups (sign-in greeting, achievement banners) appear.
enum class PopupPosition { serviceDefault, centredHorizontally };

struct SavedGame {
    Bytes data;
    std::string description;
    double playedSeconds = 0.0;
};

// A cloud save slot as the picker and an open describe it; the bytes are read apart.
struct SavedGameSlot {
    std::string name;  // empty: the player chose to make a new slot
    std::string description;
    double playedSeconds = 0.0;
};

// What the service's slot picker offers.
struct SavedGamePicker {
    std::string title;
    int slotsShown = 1;
    bool allowCreate = false;
    bool allowDelete = false;
};

using SlotDone = std::function<void(bool, SavedGameSlot)>;

class GamesService {
public:
    virtual ~GamesService() = default;

    // ---- The player
    virtual void signIn(ServiceDone done) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    // Empty while signed out.
    virtual std::string playerId() const = 0;
    virtual void setPopupPosition(PopupPosition position) = 0;

    // ---- Leaderboards, by identifier
    virtual void submitScore(const std::string& board, long long score, ServiceDone done) = 0;
    // The board's scores over the span, best first; false and nothing when it cannot be read.
    virtual void loadScores(const std::string& board, BoardTimeSpan span,
                            std::function<void(bool, std::vector<BoardScore>)> done) = 0;
    // The player's own all-time entry; none when signed out or never submitted.
    virtual void loadPlayerScore(const std::string& board,
                                 std::function<void(std::optional<BoardScore>)> done) = 0;

    // ---- Achievements, by identifier; progress is in percent, 100 unlocks
    virtual void reportProgress(const std::string& id, double percent, ServiceDone done) = 0;
    virtual void unlockAchievement(const std::string& id, ServiceDone done) = 0;
    // Adds `steps` percent.
    virtual void incrementAchievement(const std::string& id, int steps, ServiceDone done) = 0;
    virtual void revealAchievement(const std::string& id, ServiceDone done) = 0;
    // False and nothing when signed out.
    virtual void loadAchievements(std::function<void(bool, std::vector<ServiceAchievement>)> done) = 0;

    // ---- The service's own screens: false when signed out
    virtual bool showAchievements() = 0;
    // An empty board shows the list of all boards.
    virtual bool showLeaderboard(const std::string& board) = 0;

    // ---- Saved games, by slot name
    // The service's slot picker: true and the chosen slot, or false when the player chose none
    // (or is signed out).
    virtual void showSavedGamePicker(const SavedGamePicker& picker, SlotDone done) = 0;
    // Opens the slot of that name, made empty when it does not exist yet. Versions written by
    // other devices are resolved here: the one with the longest played time is kept.
    virtual void openSavedGame(const std::string& slot, SlotDone done) = 0;
    // Commits the bytes with the slot's new played time and description.
    virtual void writeSavedGame(const std::string& slot, const SavedGame& game, ServiceDone done) = 0;
    // None when the slot is empty, unreadable or the player is signed out.
    virtual void readSavedGame(const std::string& slot,
                               std::function<void(std::optional<SavedGame>)> done) = 0;

    // One frame: delivers the answers that are due.
    virtual void poll(double realDelta) = 0;
};

}  // namespace eng
