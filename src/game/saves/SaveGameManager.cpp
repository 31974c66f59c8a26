/*
 * Runs a cloud save or load as a chain of service requests: picker, open, then write or read, each
 * answer handler starting the next step or calling finish. awaiting wraps each callback and starts
 * its deadline; onUpdate watches that deadline, and timeOut feeds a failure into the same handlers
 * the service would have reached. isSaving picks the branch in the steps both directions share.
 * AdoptProfile stands apart from the chain: it swaps the live profile and undoes the swap on
 * failure.
 */
#include "game/saves/SaveGameManager.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Config.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "game/saves/CloudProfile.h"
#include "game/services/PlatformServices.h"
#include "game/ui/CoverForDelay.h"
#include "game/ui/ToasterMessage.h"

namespace game {

namespace {

void toast(const std::string& key) {
    if (ToasterMessage* toaster = ToasterMessage::Instance())
        toaster->SetSimpleMessage(Localization::shared().get(key), "");
    else
        eng::log::warning("cloud save: no toaster for \"" + key + "\"");
}

double realNow() {
    return eng::Engine::current().time().realtimeSinceStartup();
}

}  // namespace

void SaveGameManager::onCreate() {
    if (instance_ || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    const double timeout = eng::Config::shared().getNumber(kStepTimeoutSetting, kDefaultStepTimeout);
    // Zero, negative, infinite and NaN settings are refused, and stepTimeout then keeps the value
    // it already has.
    if (std::isfinite(timeout) && timeout > 0) {
        stepTimeout = timeout;
    } else {
        eng::log::warning(std::string("cloud save: ") + kStepTimeoutSetting +
                          " must be a number of seconds above 0; " + std::to_string(kDefaultStepTimeout) +
                          " is used");
    }
}

void SaveGameManager::onDestroy() {
    // A duplicate that onCreate destroys comes through here as well and must not clear the pointer
    // to the real instance.
    if (instance_ == this) instance_ = nullptr;
}

void SaveGameManager::onUpdate() {
    // Measured on real time, so a step can also run out while game time is slowed or stopped.
    if (waiting_ != Step::none && realNow() >= stepDeadline_) timeOut();
}

// The step alone cannot identify an answer, so each wait also takes a new id. On a fresh manager
// the picker gets 1 and open gets 2; a time-out of open raises the counter to 3, and the next
// exchange uses 4 and 5. A late answer carrying id 2 is then dropped, even though an open step is
// waiting again.
template <typename F>
auto SaveGameManager::awaiting(Step step, F handler) {
    waiting_ = step;
    stepDeadline_ = realNow() + stepTimeout;
    const int id = ++stepId_;
    return [ref = eng::Ref<SaveGameManager>(this), step, id, handler = std::move(handler)](auto&&... args) {
        SaveGameManager* m = ref.get();
        if (!m || m->waiting_ != step || m->stepId_ != id) return;
        // Cleared before the handler runs, because the handler may start the next step, which sets
        // waiting_ itself; clearing afterwards would wipe that wait. It also makes a second call
        // of the same callback do nothing.
        m->waiting_ = Step::none;
        handler(*m, std::forward<decltype(args)>(args)...);
    };
}

void SaveGameManager::timeOut() {
    // Copied first, since waiting_ is reset before the switch so that the step is over by the time
    // its handler runs.
    const Step step = waiting_;
    waiting_ = Step::none;
    ++stepId_;
    eng::log::warning("cloud save: the games service did not answer within " + std::to_string(stepTimeout) +
                      " s; the step counts as failed");
    switch (step) {
        case Step::picker:
            OnSavedGameSelected(false, {});
            break;
        case Step::open:
            OnSavedGameOpened(false, {});
            break;
        case Step::write:
            OnSavedGameWritten(false);
            break;
        case Step::read:
            OnSavedGameLoaded(std::nullopt);
            break;
        case Step::none:
            break;
    }
}

bool SaveGameManager::begin(const std::string& coverKey) {
    // Despite its name, the flag is set for saves as well, so a save and a load also exclude each
    // other here.
    if (isLoading) {
        eng::log::warning("cloud save: an exchange is running already; the request is ignored");
        return false;
    }
    isLoading = true;
    CoverForDelay::Show(Localization::shared().get(coverKey));
    return true;
}

void SaveGameManager::finish(const std::string& key) {
    isLoading = false;
    // Ends any wait still open, so onUpdate cannot time out a step of an exchange that is already
    // over.
    waiting_ = Step::none;
    CoverForDelay::DestroyCover();
    toast(key);
}

void SaveGameManager::ActionNewGameSaveRequest() {
    if (begin("save")) OpenCloudSaveData();
}

void SaveGameManager::LoadGame() {
    if (begin("load")) OpenCloudLoadData();
}

void SaveGameManager::OpenCloudSaveData() {
    openPicker(true);
}

void SaveGameManager::OpenCloudLoadData() {
    openPicker(false);
}

void SaveGameManager::openPicker(bool saving) {
    isSaving = saving;
    // Set here as well as in begin, because OpenCloudSaveData and OpenCloudLoadData are registered
    // and can be called directly.
    isLoading = true;
    eng::GamesService* service = GamesServiceSlot::current();
    if (!service) {
        // A missing service goes through the normal failure path, so finish removes the cover and
        // clears isLoading.
        OnSavedGameSelected(false, {});
        return;
    }
    eng::SavedGamePicker picker = saving ? eng::SavedGamePicker{kSaveTitle, 1, true, true}
                                         : eng::SavedGamePicker{kLoadTitle, 1, false, false};
    service->showSavedGamePicker(
        picker, awaiting(Step::picker, [](SaveGameManager& m, bool ok, eng::SavedGameSlot slot) {
            m.OnSavedGameSelected(ok, slot);
        }));
}

void SaveGameManager::OnSavedGameSelected(bool status, const eng::SavedGameSlot& slot) {
    // Fetched again in each step rather than kept, since frames pass between answers and the
    // service may have gone by then.
    eng::GamesService* service = GamesServiceSlot::current();
    if (!status || !service) {
        finish("noCloud");
        return;
    }
    std::string name = slot.name;
    // On a save, an empty name stands for a new slot, which is named from the current time.
    if (isSaving && name.empty()) name = CloudProfile::NewSlotName(eng::DateTime::Now());
    service->openSavedGame(name,
                           awaiting(Step::open, [](SaveGameManager& m, bool ok, eng::SavedGameSlot opened) {
                               m.OnSavedGameOpened(ok, opened);
                           }));
}

void SaveGameManager::OnSavedGameOpened(bool status, const eng::SavedGameSlot& slot) {
    eng::GamesService* service = GamesServiceSlot::current();
    if (!status || !service) {
        // The icon form of the toast ("help_bt") does not exist yet: the text alone shows.
        finish("noCloud");
        return;
    }
    if (isSaving) {
        DataClass* data = DataClass::Instance();
        if (!data || !data->userData()) {
            eng::log::error("cloud save: there is no live profile to save");
            finish("cloudSaveNO");
            return;
        }
        // The profile is serialized only now that the slot is open, so the save holds its state at
        // this moment and not at the time of the request.
        SaveGame(slot.name, CloudProfile::Write(data->userDataPtr()), data->userData()->totalPlayTime);
        return;
    }
    totalPlayTime = slot.playedSeconds;
    service->readSavedGame(slot.name,
                           awaiting(Step::read, [](SaveGameManager& m, std::optional<eng::SavedGame> game) {
                               m.OnSavedGameLoaded(game);
                           }));
}

void SaveGameManager::SaveGame(const std::string& slot, eng::Bytes data, double playedSeconds) {
    eng::GamesService* service = GamesServiceSlot::current();
    DataClass* live = DataClass::Instance();
    // The live profile is needed although the bytes are passed in, because the slot's description
    // takes its balance from it.
    if (!service || !live || !live->userData()) {
        OnSavedGameWritten(false);
        return;
    }
    eng::SavedGame game{std::move(data), CloudProfile::Description(*live->userData()), playedSeconds};
    service->writeSavedGame(
        slot, game, awaiting(Step::write, [](SaveGameManager& m, bool ok) { m.OnSavedGameWritten(ok); }));
}

void SaveGameManager::SaveGame(const std::string& slot, const std::string& text, double playedSeconds) {
    SaveGame(slot, eng::toBytes(text), playedSeconds);
}

void SaveGameManager::OnSavedGameWritten(bool status) {
    finish(status ? "cloudSaveOK" : "cloudSaveNO");
}

void SaveGameManager::OnSavedGameLoaded(const std::optional<eng::SavedGame>& game) {
    if (!game) {
        finish("cloudLoadNO");
        return;
    }
    auto profile = CloudProfile::Read(game->data);
    if (!profile) {
        eng::log::error("cloud load refused: " + profile.error());
        finish("cloudLoadNO");
        return;
    }
    auto adopted = AdoptProfile(std::move(profile).value());
    if (!adopted) {
        eng::log::error("cloud load undone: " + adopted.error());
        finish("cloudLoadNO");
        return;
    }
    // The exchange is closed before the controller is told, so whatever reacts to the event finds
    // the cover gone and isLoading false.
    finish("cloudLoadOK");
    TellProfileLoaded();
}

void SaveGameManager::TellProfileLoaded() {
    // Works without an instance, since the load panel can call it when no manager exists.
    std::string target = instance_ ? instance_->controllerObject : std::string(kControllerObject);
    if (!eng::StateMachineComponent::sendEvent(target, kLoadedEvent))
        eng::log::warning("cloud load: no machine on \"" + target + "\" to tell " + kLoadedEvent);
}

eng::Result<void> SaveGameManager::AdoptProfile(std::shared_ptr<UserData> profile) {
    DataClass* data = DataClass::Instance();
    // Both lookups come before any change, so these two errors leave the live profile and the
    // record untouched.
    if (!data) return eng::Error{"there is no data singleton to hold the profile"};
    VelaFileManager::Record record = VelaFileManager::GetVelaFileData(ProfileStore::kFileName);
    if (!record) return eng::Error{"the profile was never read through the file store"};
    std::shared_ptr<UserData> previous = data->userDataPtr();
    eng::StreamObject previousBody = record->fileBody;
    // Restores the record's body and the live profile together, as both must refer to the same
    // profile; each failure after the swap has to call it.
    auto putBack = [&] {
        record->FileBody(previousBody);
        data->SetUserData(previous);
    };
    record->FileBody(eng::StreamObject(profile));
    // Set before DataInit, which takes no argument and so can only prepare the profile the
    // singleton already holds.
    data->SetUserData(profile);
    try {
        data->DataInit();
    } catch (const std::exception& e) {
        putBack();
        return eng::Error{std::string("preparing the profile failed: ") + e.what()};
    }
    // Written last, so the file receives the prepared profile, and a failure in DataInit returns
    // before this write is tried.
    if (!ProfileStore::SaveUserData(*profile)) {
        putBack();
        return eng::Error{"the profile file could not be written"};
    }
    return {};
}

void describe(eng::TypeBuilder<SaveGameManager>& t) {
    t.name("SaveGameManager");
    t.field("controllerObject", &SaveGameManager::controllerObject);
    t.method("ActionNewGameSaveRequest", &SaveGameManager::ActionNewGameSaveRequest);
    t.method("LoadGame", &SaveGameManager::LoadGame);
    t.method("OpenCloudSaveData", &SaveGameManager::OpenCloudSaveData);
    t.method("OpenCloudLoadData", &SaveGameManager::OpenCloudLoadData);
}

}  // namespace game
