/*
 * Keeps the achievement records in one list and sends those that reach their goal to the games
 * service. Start overlays the stored progress, then registers the manager for the profile; Advance
 * raises a record, whose Increase calls back into FireAchievement. For a plain record the
 * service's answer marks it complete and saves; step records are sent as increments and start
 * counting again.
 */
#include "game/services/VelaAchievementManager.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "game/profile/VelaFileManager.h"
#include "game/services/GPLoadAchievement.h"

namespace game {

VelaAchievementManager::VelaAchievementManager(eng::GamesService& service,
                                               std::vector<VelaAchievementEntity> authored)
    : service_(service),
      authored_(std::move(authored)),
      list_(std::make_shared<VelaAchievementList>()),
      self_(std::make_shared<VelaAchievementManager*>(this)) {
    list_->achieveEntity = authored_;
}

VelaAchievementManager::~VelaAchievementManager() {
    // A manager that never became the Instance holds neither registration, so it must not clear
    // the live one's.
    if (instance_ != this) return;
    instance_ = nullptr;
    if (AchievementProgress::Installed() == this) AchievementProgress::Install(nullptr);
}

bool VelaAchievementManager::Start() {
    if (instance_ && instance_ != this) return false;
    instance_ = this;
    // Read before Install, so the profile cannot advance a record that the overlay is about to
    // overwrite.
    GetAchiveListData();
    AchievementProgress::Install(this);
    return true;
}

std::vector<VelaAchievementEntity>& VelaAchievementManager::GetAchiveListData() {
    eng::registerStreamKind<VelaAchievementList>();
    list_->achieveEntity = authored_;
    VelaFileManager::Record stored = VelaFileManager::getFileData(kFileName);
    if (stored) {
        if (auto storedList = stored->fileBody.as<VelaAchievementList>()) {
            std::map<std::string, const VelaAchievementEntity*> byName;
            // emplace keeps the first of several records sharing a name, the same one
            // GetAchieveEntityByName would find.
            for (const auto& e : storedList->achieveEntity)
                byName.emplace(e.achieveName, &e);
            for (auto& e : list_->achieveEntity) {
                auto found = byName.find(e.achieveName);
                if (found == byName.end()) continue;
                // Goal and identifiers stay as authored: 4 stored steps against a goal lowered
                // from 5 to 3 make the record newly complete, ready for the next FireAchievement.
                e.isComplete = found->second->isComplete;
                e.isHidden = found->second->isHidden;
                e.currentStep = found->second->currentStep;
            }
        } else if (stored->fileBody) {
            // An empty body passes without a warning; in both cases the cached body is replaced by
            // the authored list below.
            eng::log::warning("achievements: the stored \"achievement\" holds " +
                              stored->fileBody.typeName() +
                              ", not the achievement list; starting from the authored list");
        }
        stored->fileName = kRecordName;
        stored->FileBody(eng::StreamObject(list_));
    } else {
        VelaFileManager::InsertFileDataToCache(
            kFileName, std::make_shared<VelaFileData>(kRecordName, eng::StreamObject(list_)));
    }
    return list_->achieveEntity;
}

bool VelaAchievementManager::SaveAchiveListData() {
    return VelaFileManager::writeCacheFile(kFileName);
}

// The result points into the list's vector, so it must not be kept across GetAchiveListData, which
// reassigns it.
VelaAchievementEntity* VelaAchievementManager::GetAchieveEntityByName(const std::string& name) {
    for (auto& e : list_->achieveEntity)
        if (e.achieveName == name) return &e;
    return nullptr;
}

VelaAchievementEntity* VelaAchievementManager::GetAchieveEntity(const std::string& id) {
    for (auto& e : list_->achieveEntity)
        if (e.identifierGC == id || e.identifierGPG == id) return &e;
    return nullptr;
}

template <typename F>
void VelaAchievementManager::forEachWithId(const std::string& id, F f) {
    for (auto& e : list_->achieveEntity)
        if (e.identifierGC == id || e.identifierGPG == id) f(e);
}

void VelaAchievementManager::UnlockAchievement(const std::string& id) {
    forEachWithId(id, [](VelaAchievementEntity& e) { e.isComplete = true; });
    SaveAchiveListData();
}

void VelaAchievementManager::RevealAchievement(const std::string& id) {
    forEachWithId(id, [](VelaAchievementEntity& e) { e.isHidden = false; });
    SaveAchiveListData();
}

void VelaAchievementManager::ResetAchieveStep(const std::string& id) {
    forEachWithId(id, [](VelaAchievementEntity& e) { e.ResetStep(); });
}

void VelaAchievementManager::InitAchieveStep() {
    for (auto& e : list_->achieveEntity)
        e.ResetStep();
}

void VelaAchievementManager::FireAchievement(const std::string& name, bool ignoreImmediatlyFlag) {
    VelaAchievementEntity* e = GetAchieveEntityByName(name);
    if (!e || !e->IsNewlyComplete() || (!ignoreImmediatlyFlag && !e->fireImmediatly)) return;
    // Signed out, the report would only fail: it waits for OnSignedIn instead.
    if (!service_.isSignedIn() || reporting_.count(name)) return;
    std::weak_ptr<VelaAchievementManager*> alive = self_;
    // Five steps towards a goal of 5 send one increment and the count starts again at 0;
    // isComplete is untouched, so the record can report again.
    if (e->isStepType) {
        // Without a limit every step is one increment, also those taken while signed out.
        int steps = e->goalStep == -1 ? e->currentStep : 1;
        e->ResetStep();
        service_.incrementAchievement(e->identifierGPG, steps, {});
        return;
    }
    // Entered before the call, so even an answer given during it finds the name to erase;
    // otherwise the name would stay and block later reports.
    reporting_.insert(name);
    service_.reportProgress(e->identifierGPG, 100, [alive, name](bool ok) {
        auto self = alive.lock();
        if (!self) return;
        VelaAchievementManager& m = **self;
        m.reporting_.erase(name);
        // Looked up afresh, as a pointer taken before the call may no longer be valid.
        VelaAchievementEntity* reported = m.GetAchieveEntityByName(name);
        // A failed report leaves the record newly complete, so a later call can send it again.
        if (!ok || !reported) return;
        reported->isComplete = true;
        m.SaveAchiveListData();
    });
}

void VelaAchievementManager::FireAchievement(bool ignoreImmediatlyFlag) {
    std::vector<std::string> names;
    for (const auto& e : list_->achieveEntity)
        names.push_back(e.achieveName);
    for (const auto& name : names)
        FireAchievement(name, ignoreImmediatlyFlag);
}

void VelaAchievementManager::OnSignedIn(std::function<void(bool)> loaded) {
    // Passing true also sends records whose fireImmediatly is off, which Advance leaves waiting.
    FireAchievement(true);
    GPLoadAchievement load(std::move(loaded));
    load.AchievementLoad(service_);
}

void VelaAchievementManager::ApplyServiceStates(const std::vector<eng::ServiceAchievement>& states) {
    for (const auto& s : states)
        forEachWithId(s.id, [&s](VelaAchievementEntity& e) {
            // A local completion the service does not know yet survives, and as hidden is worked
            // out after it, a complete record is not left hidden.
            e.isComplete = e.isComplete || s.completed;
            e.isHidden = s.hidden && !e.isComplete;
        });
}

bool VelaAchievementManager::IsComplete(const std::string& name) const {
    for (const auto& e : list_->achieveEntity)
        if (e.achieveName == name) return e.isComplete;
    return false;
}

void VelaAchievementManager::Advance(const std::string& name, int steps) {
    VelaAchievementEntity* e = GetAchieveEntityByName(name);
    if (!e) {
        eng::log::warning("achievements: no achievement named \"" + name + "\"");
        return;
    }
    // A step record sent at once goes from 0 to 1 and back to 0 inside Increase, so there is
    // nothing new to save.
    int before = e->currentStep;
    e->Increase(steps);
    if (e->currentStep != before) SaveAchiveListData();
}

}  // namespace game
