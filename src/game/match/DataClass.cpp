/*
 * Runs the life of the data singleton: one component claims a static slot on creation, installs
 * itself as DataHost and gives both up when destroyed. The profile enters through LoadUserData or
 * SetUserData, which also attach it to the match state, and DataInit needs it in place. onEnable,
 * onUpdate and onDestroy compare themselves with Instance() first, so a rejected duplicate leaves
 * the shared state alone. Saving goes through the file store's cached record, which is pointed at
 * the live profile before the write.
 */
#include "game/match/DataClass.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/LoaderComponents.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/Attendance.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"

namespace game {

namespace {

// Built on first use; the Ref holds the instance until onDestroy resets it.
eng::Ref<DataClass>& instanceSlot() {
    static eng::Ref<DataClass> slot;
    return slot;
}

// The combined options, in the order the match reads them.
constexpr ItemOptionType kFinalOptionOrder[] = {ItemOptionType::BullsShot,    ItemOptionType::ExtendArrow,
                                                ItemOptionType::Range,        ItemOptionType::ShakeDecrease,
                                                ItemOptionType::WindDecrease, ItemOptionType::AimTimeExtend};

}  // namespace

DataClass* DataClass::Instance() {
    return instanceSlot().get();
}

void DataClass::onCreate() {
    if (Instance() || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    instanceSlot() = this;
    DataHost::install(this);
    gameData.Attach(userData_, &appData);
    // An unlock after the round's save is saved at once.
    gameData.OnRecordUnlock.OnAction({this, &DataClass::SaveUserData});
}

void DataClass::onEnable() {
    if (Instance() != this) return;
    UpdateDiffFromDevice();
    // The title's rank slots reload on their first showing.
    gameData.rankLoadFlag = 0;
}

void DataClass::onDestroy() {
    if (Instance() != this) return;
    // Must name the same object and method pair that onCreate registered.
    gameData.OnRecordUnlock.removeOnAction({this, &DataClass::SaveUserData});
    // A different host installed in the meantime is left in place.
    if (DataHost::current() == this) DataHost::install(nullptr);
    instanceSlot().reset();
}

void DataClass::onUpdate() {
    if (Instance() != this || appPaused_) return;
    // After 600 seconds away, the first frame back could report a delta of about 600; dropping
    // that frame keeps the ten minutes out of totalPlayTime.
    if (resumeFrame_) {
        resumeFrame_ = false;
        return;
    }
    if (userData_) userData_->totalPlayTime += eng::Engine::current().time().unscaledDeltaTime();
}

void DataClass::onAppPause(bool paused) {
    // Only a change from paused to running arms the flag; a repeated `false` does not cost a
    // frame.
    if (appPaused_ && !paused) resumeFrame_ = true;
    appPaused_ = paused;
}

// The two steps belong together: replacing userData_ alone would leave gameData attached to the
// former profile.
void DataClass::SetUserData(std::shared_ptr<UserData> profile) {
    userData_ = std::move(profile);
    gameData.Attach(userData_, &appData);
}

bool DataClass::LoadUserData() {
    std::shared_ptr<UserData> profile = ProfileStore::LoadAtStartup();
    if (!profile) return false;
    SetUserData(std::move(profile));
    return true;
}

void DataClass::DataInit() {
    if (!userData_) throw std::logic_error("DataClass.DataInit: no profile has been read");
    UpdateDiffToPDTTime();
    ItemOriginalData::MakeList();
    SingleSeasonOrigianlData::MakeList();
    DualSeasonOrigianlData::MakeList();
    HuntingSeasonOriginalData::MakeList();
    // Zero means not yet set, so a stored date survives when DataInit runs again after a cloud
    // load.
    if (userData_->firstPlayTime == 0) userData_->firstPlayTime = eng::DateTime::Now().ToOADate();
    UpdateAttendance(*userData_);
    userData_->recordData.GrowSeasonLists(appData.huntingMissionCountRatioPerLevel);
}

void DataClass::SaveUserData() {
    if (!userData_) {
        eng::log::error("DataClass: there is no profile to save");
        return;
    }
    // The file store writes its cached record: make sure that record holds the live profile,
    // which a cloud load may have replaced.
    VelaFileManager::Record record = VelaFileManager::GetVelaFileData(ProfileStore::kFileName);
    if (!record) {
        eng::log::error("DataClass: the profile was never read through the file store, so it is not saved");
        return;
    }
    // The pointers are compared, not the contents: the record is rewrapped only when it holds
    // another profile object.
    if (record->fileBody.as<UserData>() != userData_) record->FileBody(eng::StreamObject(userData_));
    ProfileStore::SaveUserData(*userData_);
}

bool DataClass::TryRoundLevelUp() {
    bool rose = gameData.TryRoundLevelUp();
    SaveUserData();
    return rose;
}

// The list is cleared before the profile test, so it is empty without a profile. Otherwise
// positions follow kFinalOptionOrder: BullsShot is at 0, Range at 2, AimTimeExtend at 5.
void DataClass::UpdateFinalOption() {
    gameData.finalOption.clear();
    if (!userData_) return;
    for (ItemOptionType kind : kFinalOptionOrder)
        gameData.finalOption.push_back(userData_->GetFinalItemOptionAmount(kind));
}

bool DataClass::IsEnlargerBonusTime() {
    return userData_ && userData_->IsEnlargerBonusTime();
}

// Without a profile no bonus counts as running, so AdViewFlag alone decides.
bool DataClass::IsEnlargerAdPopTime() {
    return !gameData.AdViewFlag && !IsEnlargerBonusTime();
}

}  // namespace game
