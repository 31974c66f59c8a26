/*
 * Keeps a board's labels in step with one score record. Enabling picks the record through
 * AssignScoreData, subscribes UpdateScore to its change event, lets the subclass add its own part
 * in DoOnEnable and then lays out the labels in InitScoreboard; disabling takes the subscriptions
 * back. The record is a raw pointer into the data singleton, so a reference to the singleton is
 * kept beside it to tell on disable whether the record still exists.
 */
#include "game/screens/Scoreboards.h"

#include <cmath>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/CurveKeys.h"
#include "game/match/DataClass.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/VelaTab.h"

namespace game {

void ScoreboardUI::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    data_ = data;
    scoreData_ = AssignScoreData(*data);
    scoreData_->OnScoreChange.OnAction(updateScore());
    // Runs after scoreData_ is set, because the duel board's override reads the record to draw its
    // set points.
    DoOnEnable();
    InitScoreboard();
}

// Removal passes a second callback built by the same helper as in onEnable, so both must name the
// same object and method.
void ScoreboardUI::onDisable() {
    // The record belongs to the data singleton: once it is gone there is nothing to leave.
    if (data_.get() && scoreData_) scoreData_->OnScoreChange.removeOnAction(updateScore());
    data_ = nullptr;
    scoreData_ = nullptr;
    // The record is already cleared here, so an override can't reach it through scoreData(); the
    // single board unsubscribes through its own arrowData_.
    DoOnDisable();
}

ScoreData* ScoreboardUI::AssignScoreData(DataClass& data) {
    return isPlayerScore ? &data.gameData.playerData : &data.gameData.rivalData;
}

// A negative score marks a shot not yet taken, while a shot worth 0 prints "0". Callers must have
// checked scoreData_ first.
std::string ScoreboardUI::shotText(int shot) const {
    if (scoreData_->GetScore(shot, 10) < 0) return "-";
    return std::to_string(scoreData_->GetScore(shot, bullsEyeScore));
}

void ScoreboardUI::InitScoreboard() {
    if (!scoreData_) return;
    const int full = scoreData_->setFullCount;
    // Fractions round up, so 30.2 gives 31. An empty curve gives 0, which leaves the labels at
    // their own sizes.
    const int size =
        textSizePerFullCount.empty()
            ? 0
            : static_cast<int>(std::ceil(textSizePerFullCount.evaluate(static_cast<float>(full))));
    for (std::size_t i = 0; i < lineObj.size(); ++i)
        ShowObject(lineObj[i], static_cast<int>(i) < full - 1);
    for (std::size_t i = 0; i < textObj.size(); ++i) {
        eng::Text* label = textObj[i].get();
        if (!label) continue;
        const bool shown = static_cast<int>(i) < full;
        label->gameObject().SetActive(shown);
        if (!shown) continue;
        if (size > 0) {
            // A best-fit label grows up to its largest size; a plain one is that size.
            if (label->resizeTextForBestFit)
                label->resizeTextMaxSize = size;
            else
                label->fontSize = size;
        }
        label->text = shotText(static_cast<int>(i));
    }
    SetLabel(totalScoreText, "0");
}

void ScoreboardUI::UpdateScore() {
    if (!scoreData_) return;
    for (std::size_t i = 0; i < textObj.size(); ++i)
        SetLabel(textObj[i], shotText(static_cast<int>(i)));
    SetLabel(totalScoreText, std::to_string(scoreData_->GetTotalScore(bullsEyeScore)));
}

void ScoreboardSingleUI::InitScoreboard() {
    // The target comes from the game data, not the record, so it is written even when the base
    // returns early for lack of one.
    if (DataClass* data = DataClass::Instance())
        SetLabel(targetScoreText, std::to_string(data->gameData.GetTargetScore()));
    ScoreboardUI::InitScoreboard();
}

void ScoreboardSingleUI::DoOnEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    arrowData_ = data;
    data->gameData.OnPlayerRemainArrow.OnAction(remainArrow());
    // Opened mid-round: the count as it stands, without a badge.
    oldArrow = data->gameData.PlayerRemainArrow();
    SetLabel(remainArrowText, std::to_string(oldArrow));
    if (VelaTab* badge = arrowChangTab.get()) badge->gameObject().SetActive(false);
}

void ScoreboardSingleUI::DoOnDisable() {
    if (DataClass* data = arrowData_.get()) data->gameData.OnPlayerRemainArrow.removeOnAction(remainArrow());
    arrowData_ = nullptr;
}

void ScoreboardSingleUI::UpdateRemainArrow(int arrows) {
    SetLabel(remainArrowText, std::to_string(arrows));
    if (VelaTab* badge = arrowChangTab.get()) {
        // Hidden first, so a badge from the previous change doesn't stay when this one has no
        // entry.
        badge->gameObject().SetActive(false);
        int entry = VelaTab::kNone;
        // From 5 arrows to 3 the difference is -2 and selects kLostTwo; 5 to 9 gives 4, which has
        // no entry and shows no badge.
        switch (arrows - oldArrow) {
            case 1:
                entry = kGainedOne;
                break;
            case 2:
                entry = kGainedTwo;
                break;
            case -1:
                entry = kLostOne;
                break;
            case -2:
                entry = kLostTwo;
                break;
            default:
                break;
        }
        if (entry != VelaTab::kNone) {
            badge->gameObject().SetActive(true);
            badge->TabSelect(entry);
        }
    }
    // Updated even when no badge was shown, so the next difference covers one change only.
    oldArrow = arrows;
}

// The base subscribes to whatever record is returned here; isPlayerScore has no effect on this
// board.
ScoreData* ScoreboardHuntingUI::AssignScoreData(DataClass& data) {
    return &data.gameData.playerAnimalData;
}

void ScoreboardDualUI::UpdateSetScore() {
    const ScoreData* record = scoreData();
    if (!record) return;
    // A set score of 2 shows points 0 and 1 and hides the rest.
    for (std::size_t i = 0; i < setScorePoint.size(); ++i)
        ShowObject(setScorePoint[i], static_cast<int>(i) < record->setScore);
}

// The boards are searched for on each call, so none has to register; one without a record returns
// early from UpdateSetScore.
void ScoreboardDualUI::UpdateAllSetScores() {
    for (ScoreboardDualUI* board : eng::FindObjectsOfType<ScoreboardDualUI>())
        board->UpdateSetScore();
}

void describe(eng::TypeBuilder<ScoreboardUI>& t) {
    t.name("ScoreboardUI");
    t.field("textObj", &ScoreboardUI::textObj);
    t.field("lineObj", &ScoreboardUI::lineObj);
    t.field("totalScoreText", &ScoreboardUI::totalScoreText);
    t.field("isPlayerScore", &ScoreboardUI::isPlayerScore);
    t.field("bullsEyeScore", &ScoreboardUI::bullsEyeScore);
    CurveField(t, "textSizePerFullCount", &ScoreboardUI::textSizePerFullCount, eng::WrapMode::Clamp);
    t.method("InitScoreboard", &ScoreboardUI::InitScoreboard);
    t.method("UpdateScore", &ScoreboardUI::UpdateScore);
}

void describe(eng::TypeBuilder<ScoreboardSingleUI>& t) {
    t.name("ScoreboardSingleUI").base<ScoreboardUI>();
    t.field("targetScoreText", &ScoreboardSingleUI::targetScoreText);
    t.field("remainArrowText", &ScoreboardSingleUI::remainArrowText);
    t.field("oldArrow", &ScoreboardSingleUI::oldArrow);
    t.field("arrowChangTab", &ScoreboardSingleUI::arrowChangTab);
}

void describe(eng::TypeBuilder<ScoreboardHuntingUI>& t) {
    t.name("ScoreboardHuntingUI").base<ScoreboardSingleUI>();
}

void describe(eng::TypeBuilder<ScoreboardDualUI>& t) {
    t.name("ScoreboardDualUI").base<ScoreboardUI>();
    t.field("setScorePoint", &ScoreboardDualUI::setScorePoint);
    t.method("UpdateSetScore", &ScoreboardDualUI::UpdateSetScore);
}

}  // namespace game
