/*
 * Draws the elite game's score while it is played and on its result screen. The board subscribes
 * to score changes when enabled, draws the current state with all slots hidden, and unsubscribes
 * when disabled. PopBonus then moves the slots for each shot, finding them through slot(), which
 * counts back from the match's current shot number. That number therefore has to advance between
 * two calls, or the same slot is filled again. The result screen reads the finished scores once
 * and passes them on for upload.
 */
#include "game/screens/EliteScoreboard.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/services/ScoreUpload.h"
#include "game/ui/VelaAnimation.h"

namespace game {

namespace {

constexpr int kEliteBoards = 3;  // the score submitters' elite upload
// The engine has no circular ease; the cubic one starts as slowly.
constexpr eng::Ease kEaseIn = eng::Ease::InCubic;

// The slot's picture: its first child, which scales while the slot moves.
eng::Transform* picture(eng::Transform& slot) {
    // Null for a slot without children; scale() accepts that and does nothing.
    return slot.childCount() > 0 ? &slot.GetChild(0) : nullptr;
}

// Without an animation system the slot jumps straight to its end position, so the final layout is
// the same. scale() follows the same rule.
void slide(eng::Transform& t, glm::vec3 to) {
    if (eng::AnimationSystem::exists())
        eng::Tween::Move(t, to, ScoreboardEliteTarget::kSlideTime, {.space = eng::TweenSpace::Anchored});
    else
        eng::setTweenPosition(t, eng::TweenSpace::Anchored, to);
}

void scale(eng::Transform* t, float to, eng::Ease ease) {
    if (!t) return;
    if (eng::AnimationSystem::exists())
        eng::Tween::Scale(*t, glm::vec3(to), ScoreboardEliteTarget::kSlideTime, {.ease = ease});
    else
        t->setLocalScale(glm::vec3(to));
}

}  // namespace

int ScoreEliteSlot::TimeFactor(float shotDuration) {
    // A time exactly on a limit falls into the slower band: 1.0 s gives 4, and 3.0 s gives 1.
    if (shotDuration < 1) return 10;
    if (shotDuration < 2) return 4;
    if (shotDuration < 3) return 2;
    return 1;
}

// For a ring score of 9, a combo of 7 and 1.5 s, the combo is held to 5 and the time factor is 4.
// The slot then reads "+180", with the breakdown 9 x5 x4. Factors of 1 are left out of the
// breakdown.
void ScoreEliteSlot::Init(int standardScore, int comboCount, float shotDuration) {
    if (standardScore < 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // The lower limit matters: a combo of 0 would otherwise turn the shot's points into 0.
    const int c = std::clamp(comboCount, 1, 5);
    const int t = TimeFactor(shotDuration);
    SetLabel(scoreText, eng::format::composite("+{0}", {std::int64_t{c} * t * standardScore}));
    std::string bonus = std::to_string(standardScore);
    if (c > 1)
        bonus += eng::format::composite("<color=#ffdd00><size=14>x</size>{0}</color>", {std::int64_t{c}});
    if (t > 1) bonus += eng::format::composite("<size=14>x</size>{0}", {std::int64_t{t}});
    SetLabel(bonusText, bonus);
    SetLabel(timeText, eng::format::composite("{0:0.0}{1}", {static_cast<double>(shotDuration),
                                                             Localization::shared().get("sec")}));
}

void ScoreboardEliteTarget::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data || !data->userData()) return;
    // Remembers the object subscribed to, so that onDisable unsubscribes from that one and not
    // from whatever Instance() returns by then. When the data or profile is missing, data_ is not
    // set here and nothing is subscribed.
    data_ = data;
    data->userData()->eliteTargetGameData.OnDailyBestScoreChange.OnAction(showBest());
    data->gameData.OnEliteTargetScoreChange.OnAction(showScore());
    show(data->userData()->eliteTargetGameData.DailyBestScore());
}

void ScoreboardEliteTarget::onDisable() {
    if (DataClass* data = data_.get()) {
        // The profile is fetched again and may be null by now; the match's subscription is removed
        // either way.
        if (UserData* profile = data->userData())
            profile->eliteTargetGameData.OnDailyBestScoreChange.removeOnAction(showBest());
        data->gameData.OnEliteTargetScoreChange.removeOnAction(showScore());
    }
    data_ = nullptr;
}

void ScoreboardEliteTarget::Refresh() {
    DataClass* data = DataClass::Instance();
    if (data && data->userData()) show(data->userData()->eliteTargetGameData.BestScore());
}

// Needs a live DataClass, because Instance() is dereferenced unchecked here; both callers test it
// first.
void ScoreboardEliteTarget::show(int best) {
    ShowScore(DataClass::Instance()->gameData.EliteTargetScore());
    ShowBest(best);
    UpdateShotCount();
    ShowObject(comboAnchor, false);
    // Hiding the slots also tells PopBonus, through activeSelf, which of them hold no shot yet.
    for (const eng::Ref<ScoreEliteSlot>& s : scoreSlot)
        if (ScoreEliteSlot* slot = s.get()) slot->gameObject().SetActive(false);
}

void ScoreboardEliteTarget::ShowScore(int score) {
    SetLabel(scoreText, std::to_string(score));
}

void ScoreboardEliteTarget::ShowBest(int best) {
    SetLabel(bestScoreText, std::to_string(best));
}

void ScoreboardEliteTarget::UpdateShotCount() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    ShowObject(secondGameMarkObj, data->gameData.gameContinueCount > 0);
    SetLabel(shotText, std::to_string(data->gameData.currentShotCount + 1));
}

// The slot used k shots ago, or null without data or slots. With 4 slots and shot count 5, k = 0,
// 1, 2, 3 give indices 1, 0, 3, 2. Adding slots before the second remainder handles negative
// differences: count 0 with k = 1 gives -1, which becomes 3.
ScoreEliteSlot* ScoreboardEliteTarget::slot(int k) const {
    DataClass* data = DataClass::Instance();
    const int slots = static_cast<int>(scoreSlot.size());
    if (!data || slots == 0) return nullptr;
    const int i = ((data->gameData.currentShotCount - k) % slots + slots) % slots;
    return scoreSlot[static_cast<std::size_t>(i)].get();
}

// Does nothing with fewer than four positions or slots. Four slots are the least for which k = 0
// to 3 name different ones, so no slot is asked to be both newest and oldest. The two unnamed
// bonus arguments are not used.
void ScoreboardEliteTarget::PopBonus(int standardScore, int comboCount, int, float shotTime, int) {
    if (ScoreSlotPosition.size() < 4 || scoreSlot.size() < 4) return;
    if (ScoreEliteSlot* newest = slot(0)) {
        newest->Init(standardScore, comboCount, shotTime);
        eng::Transform& t = newest->transform();
        t.SetAsLastSibling();
        // The picture starts at one and a half times its size and shrinks to normal while the slot
        // slides in from 20 units away in y.
        if (eng::Transform* pic = picture(t)) pic->setLocalScale(glm::vec3(1.5f));
        eng::setTweenPosition(t, eng::TweenSpace::Anchored, ScoreSlotPosition[0] + glm::vec3(0, -20, 0));
        slide(t, ScoreSlotPosition[0]);
        scale(picture(t), 1, kEaseIn);
    }
    const float older[] = {0.9f, 0.8f};
    for (int k = 1; k <= 2; ++k) {
        ScoreEliteSlot* s = slot(k);
        // In the first shots of a game the older slots are still hidden and must not be moved.
        if (!s || !s->gameObject().activeSelf()) continue;
        slide(s->transform(), ScoreSlotPosition[static_cast<std::size_t>(k)]);
        scale(picture(s->transform()), older[k - 1], eng::Ease::Linear);
    }
    // With exactly four slots this is the one the next shot will take. Hiding it waits for
    // kSlideTime, so that the slide and the shrinking to 0 can be seen before it goes.
    if (ScoreEliteSlot* oldest = slot(3)) {
        eng::Ref<eng::GameObject> gone = &oldest->gameObject();
        VelaAnimation::AddWaitAnim(gameObject(), kSlideTime, [gone] { ShowObject(gone, false); });
        oldest->transform().SetAsFirstSibling();
        if (oldest->gameObject().activeSelf()) {
            slide(oldest->transform(), ScoreSlotPosition[3]);
            scale(picture(oldest->transform()), 0, kEaseIn);
        }
    }
    // Without a combo the counter is hidden and its text is left as it was.
    ShowObject(comboAnchor, comboCount > 0);
    if (comboCount > 0) SetLabel(comboCountText, std::to_string(comboCount));
}

void ResultEliteTarget::onEnable() {
    VelaAnimation::Stop(gameObject());
    DataClass* data = DataClass::Instance();
    if (!data || !data->userData()) return;
    const EliteTargetGameData& elite = data->userData()->eliteTargetGameData;
    const int score = data->gameData.EliteTargetScore();
    SetLabel(scoreText, CountText(score));
    SetLabel(totalScoreText, CountText(elite.TotalScore()));
    SetLabel(bestScoreText, CountText(elite.BestScore()));
    SetLabel(dailyScoreText, CountText(elite.DailyBestScore()));
    // Both marks test for equality with the stored best, so they depend on the profile already
    // including this game's score. A score that equals an earlier best shows the mark too.
    ShowObject(newDailyBestScoreObj, score == elite.DailyBestScore());
    ShowObject(newAllTimeBestScoreObj, score == elite.BestScore());
    UploadToRankDisplay();
    if (ScoreUpload* upload = ScoreUpload::Instance()) upload->UploadScore(kEliteBoards);
}

void ResultEliteTarget::BackEvent() {
    ExitMatch();
}

void describe(eng::TypeBuilder<ScoreEliteSlot>& t) {
    t.name("ScoreEliteSlot");
    t.field("scoreText", &ScoreEliteSlot::scoreText);
    t.field("bonusText", &ScoreEliteSlot::bonusText);
    t.field("timeText", &ScoreEliteSlot::timeText);
}

// data_ has no entry here, because onEnable sets it at run time.
void describe(eng::TypeBuilder<ScoreboardEliteTarget>& t) {
    using B = ScoreboardEliteTarget;
    t.name("ScoreboardEliteTarget");
    t.field("shotText", &B::shotText);
    t.field("scoreText", &B::scoreText);
    t.field("bestScoreText", &B::bestScoreText);
    t.field("comboAnchor", &B::comboAnchor);
    t.field("comboCountText", &B::comboCountText);
    t.field("scoreSlot", &B::scoreSlot);
    t.field("ScoreSlotPosition", &B::ScoreSlotPosition);
    t.field("secondGameMarkObj", &B::secondGameMarkObj);
    t.method("Refresh", &B::Refresh);
    t.method("UpdateShotCount", &B::UpdateShotCount);
}

void describe(eng::TypeBuilder<ResultEliteTarget>& t) {
    using R = ResultEliteTarget;
    t.name("ResultEliteTarget");
    t.field("scoreText", &R::scoreText);
    t.field("totalScoreText", &R::totalScoreText);
    t.field("bestScoreText", &R::bestScoreText);
    t.field("dailyScoreText", &R::dailyScoreText);
    t.field("newDailyBestScoreObj", &R::newDailyBestScoreObj);
    t.field("newAllTimeBestScoreObj", &R::newAllTimeBestScoreObj);
    t.method("BackEvent", &R::BackEvent);
}

}  // namespace game
