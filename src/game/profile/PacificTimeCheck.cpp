#include "game/profile/PacificTimeCheck.h"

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

}  // namespace

void UpdateDiffToPDTTime() {
    NTPTime* query = NTPTime::Instance();
    if (!query || !query->isActiveAndEnabled()) return;
    // The data singleton is looked up when the answer arrives: it may be gone by then.
    query->GetWWWTime([](bool isSuccess, eng::DateTime nowSave) {
        if (DataHost* data = DataHost::current())
            data->Pacific().UpdateDiffToPDTTimeExecute(isSuccess, nowSave);
    });
}

void CheckAndUpdatePDTDatePass() {
    DataHost* data = DataHost::current();
    if (!data) return;
    UserData& user = data->LiveUserData();
    eng::DateTime today = data->Pacific().PacificNow().Date();
    auto last = dayclock::FromStoredDate(user.lastAttendanceDatePDT);
    if (last && dayclock::WholeDays(*last, today) == 0) return;
    user.lastAttendanceDatePDT = today.ToOADate();
    data->ClearDailyRankCache();
    user.eliteTargetGameData.DailyBestScore(0);
}

void CheckPDTDayPass(eng::Component* routineHost) {
    if (timeQueryReady() || !routineHost || !routineHost->isActiveAndEnabled()) {
        CheckAndUpdatePDTDatePass();
        return;
    }
    routineHost->StartCoroutine(CoCheckLastAttendanceDatePDT());
}

eng::Routine CoCheckLastAttendanceDatePDT() {
    DataHost* data = DataHost::current();
    if (!data) co_return;
    if (data->LiveUserData().lastAttendanceDatePDT == 0) {
        data->LiveUserData().eliteTargetGameData.DailyBestScore(0);
        co_return;
    }
    // Real time, so a paused game still ends the wait.
    double elapsed = 0;
    while (!timeQueryReady()) {
        elapsed += eng::Engine::current().time().unscaledDeltaTime();
        if (elapsed > kQueryWaitSeconds) break;
        co_await eng::NextFrame{};
    }
    CheckAndUpdatePDTDatePass();
}

}  // namespace game
