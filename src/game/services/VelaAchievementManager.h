#pragma once
// The achievements of the game: the authored list overlaid with the stored progress (the file
// store's "achievement"), advanced by the profile and the match rules through
// AchievementProgress, and reported to the games service when complete.
//
// Reports go out only while the player is signed in; what is reached while signed out stays
// newly complete (step records keep their step) and is sent by OnSignedIn. A report already on
// its way is not sent twice. Progress is saved whenever it changes, so nothing reached is lost
// at exit. Answers of the service that arrive after the manager is gone are dropped.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/GamesService.h"
#include "game/profile/AchievementProgress.h"
#include "game/services/AchievementList.h"

namespace game {

class VelaAchievementManager : public AchievementProgress {
public:
    static constexpr const char* kFileName = "achievement";
    static constexpr const char* kRecordName = "achieve";

    VelaAchievementManager(eng::GamesService& service, std::vector<VelaAchievementEntity> authored);
    ~VelaAchievementManager() override;
    VelaAchievementManager(const VelaAchievementManager&) = delete;
    VelaAchievementManager& operator=(const VelaAchievementManager&) = delete;

    // The manager that started first and is still alive; null before.
    static VelaAchievementManager* Instance() { return instance_; }
    // Becomes the Instance, reads the stored list and installs itself for the profile. False,
    // doing nothing, when another manager is the Instance already.
    bool Start();

    std::vector<VelaAchievementEntity>& achieveEntity() { return list_->achieveEntity; }
    bool isReaded = false;

    // Overlays the stored progress onto the authored records (by name; stored records no longer
    // authored are dropped) and caches the list as the "achievement" file.
    std::vector<VelaAchievementEntity>& GetAchiveListData();
    // Writes the cached "achievement" file; false when it could not be written.
    bool SaveAchiveListData();

    VelaAchievementEntity* GetAchieveEntityByName(const std::string& name);
    // By either identifier.
    VelaAchievementEntity* GetAchieveEntity(const std::string& id);
    void UnlockAchievement(const std::string& id);
    void RevealAchievement(const std::string& id);
    void ResetAchieveStep(const std::string& id);
    void InitAchieveStep();

    // Reports the record when it is newly complete, and fireImmediatly or `ignoreImmediatlyFlag`.
    void FireAchievement(const std::string& name, bool ignoreImmediatlyFlag);
    void FireAchievement(bool ignoreImmediatlyFlag);

    // After a successful sign-in: sends what was reached while signed out, then refreshes the
    // records from the service (GPLoadAchievement); `loaded` hears whether it found any.
    void OnSignedIn(std::function<void(bool)> loaded = {});
    // The service's states: completion and revealing are taken, a local completion and local
    // progress are never lost.
    void ApplyServiceStates(const std::vector<eng::ServiceAchievement>& states);

    // ---- AchievementProgress
    bool IsComplete(const std::string& name) const override;
    void Advance(const std::string& name, int steps) override;

private:
    template <typename F>
    void forEachWithId(const std::string& id, F f);

    eng::GamesService& service_;
    std::vector<VelaAchievementEntity> authored_;
    std::shared_ptr<VelaAchievementList> list_;
    std::set<std::string> reporting_;  // names whose report awaits its answer
    // Answers hold it weakly, so those arriving after the manager is gone do nothing.
    std::shared_ptr<VelaAchievementManager*> self_;
    static inline VelaAchievementManager* instance_ = nullptr;
};

}  // namespace game
