#pragma once
// The cloud save: copies the live profile to a save slot of the games service and brings one
// back. One exchange runs at a time, under a cover that blocks the screen from the request to
// the last answer; each step answers on a later frame through the service.
//
// Saving: the slot picker (a new slot is named "save" + the date-time's binary form), open,
// commit with the played time and "Coin : <balance>". Loading: the picker, open (the service
// keeps the version with the longest played time), read. The bytes read are checked as a
// profile before anything is replaced; the profile file is written before the load is called
// done, and when that write fails the profile that was live is put back, so a failed or partial
// load never costs the player the profile on the device.
//
// A step the service leaves unanswered for `stepTimeout` real seconds (/gamesService/
// savedGameTimeout of the configuration, 30 by default) counts as a failed answer of that
// step, so the cover never stays up for good; an answer arriving after that is not heard.
//
// The first one created in a scene holding an object tagged "StartScene" becomes Instance();
// any other destroys its object.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/scene/Component.h"
#include "engine/services/GamesService.h"

namespace game {

struct UserData;

class SaveGameManager : public eng::Component {
public:
    static constexpr const char* kSaveTitle = "Save game progress";
    static constexpr const char* kLoadTitle = "Select saved game to load";
    static constexpr const char* kLoadedEvent = "GB_LOAD";
    static constexpr const char* kControllerObject = "GameControl";
    static constexpr double kDefaultStepTimeout = 30;
    static constexpr const char* kStepTimeoutSetting = "/gamesService/savedGameTimeout";

    static SaveGameManager* Instance() { return instance_; }

    bool isSaving = false;     // the running exchange is a save, otherwise a load
    bool isLoading = false;    // an exchange runs: further requests are turned away until it ends
    double totalPlayTime = 0;  // seconds, reported by the last slot opened for loading
    // The object carrying the match controller's machine, told "GB_LOAD" after a load.
    std::string controllerObject = kControllerObject;
    double stepTimeout = kDefaultStepTimeout;  // real seconds a step waits for the service

    // The cover with "save" and the save picker; the dialogue's answer object is not needed.
    void ActionNewGameSaveRequest();
    // The cover with "load" and the load picker.
    void LoadGame();
    void OpenCloudSaveData();
    void OpenCloudLoadData();

    // The service's answers.
    void OnSavedGameSelected(bool status, const eng::SavedGameSlot& slot);
    void OnSavedGameOpened(bool status, const eng::SavedGameSlot& slot);
    void OnSavedGameWritten(bool status);
    void OnSavedGameLoaded(const std::optional<eng::SavedGame>& game);
    // Commits the bytes to the opened slot with the played time and the live balance.
    void SaveGame(const std::string& slot, eng::Bytes data, double playedSeconds);
    void SaveGame(const std::string& slot, const std::string& text, double playedSeconds);

    // Makes `profile` the live profile and the body of the cached "userData" record, prepares it
    // (DataInit) and writes the profile file. On any failure the profile that was live is put
    // back and the error says what failed. Shared with the load confirmation panel.
    static eng::Result<void> AdoptProfile(std::shared_ptr<UserData> profile);
    // Tells the controller's machine (on the manager's controllerObject, kControllerObject without
    // a manager) that a loaded profile is live, so the screens reload.
    static void TellProfileLoaded();

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    enum class Step { none, picker, open, write, read };

    // The answer handler of `step`, which starts waiting now: it runs only while this manager
    // lives and the step still waits (no time-out ended it).
    template <typename F>
    auto awaiting(Step step, F handler);
    // The waiting step failed by time-out: it ends as the service's failure would end it.
    void timeOut();

    // Starts an exchange under the cover; false (logged) while one runs.
    bool begin(const std::string& coverKey);
    // The save picker (one slot shown, creating and deleting offered) or the load picker.
    void openPicker(bool saving);
    // Ends the exchange: the cover goes and the toast of `key` shows.
    void finish(const std::string& key);

    Step waiting_ = Step::none;
    int stepId_ = 0;  // told to each handler, so a late answer of an earlier step is known
    double stepDeadline_ = 0;

    static inline SaveGameManager* instance_ = nullptr;
};

void describe(eng::TypeBuilder<SaveGameManager>& t);

}  // namespace game
