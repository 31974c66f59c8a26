/*
 * Keeps the data singleton's clock offset up to date and uses it to notice a new Pacific day. The
 * offset comes from the device first and is replaced when the time query calls back with a
 * successful answer. The date check runs at once or after a coroutine's bounded wait for the
 * query. The singleton is looked up afresh at each step instead of being held across frames.
 */
#include "game/profile/PacificTimeCheck.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/DayClock.h"
#include "game/profile/NTPTime.h"
#include "game/profile/PacificTime.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr double kQueryWaitSeconds = 10.0;

bool timeQueryReady() {
    return NTPTime::Instance() && NTPTime::Instance()->isReady;
}

UserData* liveProfile() {
    DataHost* data = DataHost::current();
    return data ? data->LiveUserData() : nullptr;
}

}  // namespace

void UpdateDiffFromDevice() {
    if (DataHost* data = DataHost::current()) data->TimeDiffToPDT() = PacificTime::DiffFromDevice();
}

void UpdateDiffToPDTTime() {
    NTPTime* query = NTPTime::Instance();
    if (!query || !query->isActiveAndEnabled()) return;
    query->GetWWWTime(&UpdateDiffToPDTTimeExecute);
}

void UpdateDiffToPDTTimeExecute(bool isSuccess, eng::DateTime nowSave) {
    // Looked up when the answer arrives: the data singleton may be gone by then.
    DataHost* data = DataHost::current();
    if (!data || !isSuccess) return;
    if (auto diff = PacificTime::DiffFromService(nowSave))
        data->TimeDiffToPDT() = *diff;
    else
        eng::log::warning("Pacific time: the service's time " + nowSave.ToString() +
                          " has none; offset kept");
}

eng::DateTime PacificNow() {
    DataHost* data = DataHost::current();
    return PacificTime::Now(data ? data->TimeDiffToPDT() : PacificTime::DiffFromDevice());
}

bool CheckAndUpdatePDTDatePass() {
    DataHost* data = DataHost::current();
    UserData* user = liveProfile();
    if (!user) return false;
    eng::DateTime today = PacificNow().Date();
    auto last = dayclock::FromStoredDate(user->lastAttendanceDatePDT);
    // An unreadable stored date counts as a new day, and so does one after today, which gives a
    // nonzero day count.
    if (last && dayclock::WholeDays(*last, today) == 0) return false;
    // With today stored, a second call on the same Pacific day returns false and leaves the new
    // best alone.
    user->lastAttendanceDatePDT = today.ToOADate();
    data->ClearDailyRankCache();
    user->eliteTargetGameData.DailyBestScore(0);
    return true;
}

bool CheckPDTDayPass(eng::Component* routineHost) {
    if (timeQueryReady() || !routineHost || !routineHost->isActiveAndEnabled())
        return CheckAndUpdatePDTDatePass();
    routineHost->StartCoroutine(CoCheckLastAttendanceDatePDT());
    return false;
}

eng::Routine CoCheckLastAttendanceDatePDT() {
    UserData* user = liveProfile();
    if (!user) co_return;
    // 0 means no Pacific day was stored yet, and it stays 0 here.
    if (user->lastAttendanceDatePDT == 0) {
        user->eliteTargetGameData.DailyBestScore(0);
        co_return;
    }
    // Real time, so a paused game still ends the wait.
    double elapsed = 0;
    while (!timeQueryReady()) {
        elapsed += eng::Engine::current().time().unscaledDeltaTime();
        // After the wait the check still runs, with whatever offset is held.
        if (elapsed > kQueryWaitSeconds) break;
        co_await eng::NextFrame{};
    }
    // Finds the profile again, as `user` may be stale after the wait.
    CheckAndUpdatePDTDatePass();
}

}  // namespace game
