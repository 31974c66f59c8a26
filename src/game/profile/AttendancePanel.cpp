/*
 * Shows the streak's rewards and pays them out. The panel numbers its slots by their place in the
 * list, and each slot then draws itself from the live profile and the tuning record. A press
 * travels as a message from the slot to its activator and arrives in AttReward::SelectSlot, which
 * changes the profile, redraws the slots, saves and refreshes the "new" mark. The profile is
 * fetched again in each call because a cloud load may replace it.
 */
#include "game/profile/AttendancePanel.h"

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/content/AppData.h"
#include "game/content/Localization.h"
#include "game/profile/Attendance.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// Entry `id` of the profile's table; false for an id the table does not have.
bool rewardWaits(const UserData& user, int id) {
    // The sign is tested first, since a negative id cast to an unsigned size would become a huge
    // index.
    return id >= 0 && static_cast<std::size_t>(id) < user.attRewardGetTable.size() &&
           user.attRewardGetTable[static_cast<std::size_t>(id)].get();
}

// Null when the tuning list has no entry for this day. The pointer leads into that list, so use it
// at once and do not keep it.
const VelaCost* rewardOf(const AppData& app, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= app.attRewardList.size()) return nullptr;
    return &app.attRewardList[static_cast<std::size_t>(id)];
}

}  // namespace

void AttReward::onEnable() {
    if (DataHost::current()) UpdateUI();
}

void AttReward::UpdateUI() {
    // An empty entry is skipped but still uses up its index, so the slots after it keep their
    // days.
    for (std::size_t i = 0; i < slotList.size(); ++i)
        if (AttRewardSlot* slot = slotList[i].get()) slot->Init(static_cast<int>(i));
}

void AttReward::SelectSlot(AttRewardSlot* slot) {
    DataHost* data = DataHost::current();
    UserData* user = data ? data->LiveUserData() : nullptr;
    // The table is checked again here, whatever the button showed, so a second press on a
    // collected day grants nothing.
    if (!user || !slot || !rewardWaits(*user, slot->id)) return;
    // The mark is cleared before the reward is added and the save follows both, so the file never
    // holds one without the other from this call.
    user->attRewardGetTable[static_cast<std::size_t>(slot->id)] = false;
    if (const VelaCost* reward = rewardOf(data->LiveAppData(), slot->id)) user->AddCost(*reward);
    if (ToastHost* toast = ToastHost::current()) toast->Toast(Localization::shared().get("getReward"));
    UpdateUI();
    data->SaveUserData();
    // The mark is looked up by type and may be absent from the scene. It has to be refreshed after
    // the entry is cleared, or it would still count this reward.
    if (auto* mark = eng::FindObjectOfType<AttRewardNewMark>()) mark->Refresh();
}

void AttRewardSlot::Init(int dayIndex) {
    id = dayIndex;
    UpdateUI();
}

// Without a live profile the slot keeps its last look. Each scene reference is optional, and a
// missing one skips just its own part.
void AttRewardSlot::UpdateUI() {
    DataHost* data = DataHost::current();
    const UserData* user = data ? data->LiveUserData() : nullptr;
    if (!user) return;
    WidgetHost* widgets = WidgetHost::current();
    const VelaCost* reward = rewardOf(data->LiveAppData(), id);
    if (widgets && reward && costControl) widgets->ShowCost(*costControl, *reward);
    // With an attendanceCount of 3 and only entry 2 waiting, ids 0 and 1 get the check mark, id 2
    // the active button and id 3 neither.
    bool waits = rewardWaits(*user, id);
    if (widgets && buttonImage) widgets->SetButton(*buttonImage, waits, waits ? getSprite : noSprite);
    // Checked: a day of the current streak whose reward was collected.
    if (checkMarkObj) checkMarkObj->SetActive(!waits && id < user->attendanceCount);
    if (widgets && dayText)
        widgets->SetText(*dayText, eng::format::composite("DAY {0}", {std::int64_t{id} + 1}));
}

void AttRewardSlot::ButtonAct_Get() {
    // The slot passes itself along, and the panel reads the day from its id.
    if (activator) activator->SendMessage("SelectSlot", eng::Value(this));
}

void AttRewardNewMark::UpdateUI() {
    DataHost* data = DataHost::current();
    const UserData* user = data ? data->LiveUserData() : nullptr;
    if (user && newMark) newMark->SetActive(IsAttRewardExist(*user));
}

void describe(eng::TypeBuilder<AttReward>& t) {
    t.name("AttReward");
    t.field("slotList", &AttReward::slotList);
    t.method("UpdateUI", &AttReward::UpdateUI);
    // This name has to match the message that AttRewardSlot::ButtonAct_Get sends.
    t.method("SelectSlot", &AttReward::SelectSlot);
}

void describe(eng::TypeBuilder<AttRewardSlot>& t) {
    t.name("AttRewardSlot");
    t.field("activator", &AttRewardSlot::activator);
    t.field("id", &AttRewardSlot::id);
    t.field("costControl", &AttRewardSlot::costControl);
    t.field("buttonImage", &AttRewardSlot::buttonImage);
    t.field("dayText", &AttRewardSlot::dayText);
    t.field("getSprite", &AttRewardSlot::getSprite);
    t.field("noSprite", &AttRewardSlot::noSprite);
    t.field("checkMarkObj", &AttRewardSlot::checkMarkObj);
    t.method("Init", &AttRewardSlot::Init);
    t.method("UpdateUI", &AttRewardSlot::UpdateUI);
    t.method("Refresh", &AttRewardSlot::Refresh);
    t.method("ButtonAct_Get", &AttRewardSlot::ButtonAct_Get);
}

void describe(eng::TypeBuilder<AttRewardNewMark>& t) {
    t.name("AttRewardNewMark");
    t.field("newMark", &AttRewardNewMark::newMark);
    t.method("UpdateUI", &AttRewardNewMark::UpdateUI);
    t.method("Refresh", &AttRewardNewMark::Refresh);
}

}  // namespace game
