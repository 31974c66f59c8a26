/*
 * Shows the friend game's scores from the match state in DataClass, during play and at its end.
 * ScoreboardFriend draws once when enabled, then follows the score and turn callbacks until
 * disabled. ResultFreind fills itself once: it ranks the playing seats, hands their scores to the
 * podium by operation name, and sets the labels and winner marks.
 */
#include "game/screens/FriendScreens.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/VelaUtility.h"
#include "game/match/DataClass.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

// The players of the game: friendVsType + 2, within the seats.
int players(const GameData& g) {
    return std::clamp(g.friendVsType + 2, 0, GameData::kFriendSeats);
}

}  // namespace

void ScoreboardFriend::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Remembers which object the callbacks are added to, for onDisable.
    data_ = data;
    const int n = players(data->gameData);
    for (std::size_t i = 0; i < scoreboardSlot.size(); ++i)
        ShowObject(scoreboardSlot[i], static_cast<int>(i) < n);
    // Both parts are drawn here because the callbacks report later changes only; without this the
    // board would keep old values until the next shot or turn.
    UpdateScore();
    UpdateTurn();
    data->gameData.OnFriendScoreUpdate.OnAction(updateScore());
    data->gameData.OnFriendTurnUpdate.OnAction(updateTurn());
}

void ScoreboardFriend::onDisable() {
    // Uses data_ and not Instance(), so the callbacks come off the object they were added to. It
    // is null when onEnable found no data, and then there is nothing to remove.
    if (DataClass* data = data_.get()) {
        data->gameData.OnFriendScoreUpdate.removeOnAction(updateScore());
        data->gameData.OnFriendTurnUpdate.removeOnAction(updateTurn());
    }
    data_ = nullptr;
}

void ScoreboardFriend::UpdateScore() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const GameData& g = data->gameData;
    // Stops at the shorter list, so labels and scores may differ in number. A negative score is
    // shown as 0.
    for (std::size_t i = 0; i < scoreText.size() && i < g.friendGameScore.size(); ++i)
        SetLabel(scoreText[i], std::to_string(std::max(0, g.friendGameScore[i])));
}

void ScoreboardFriend::UpdateTurn() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const int turn = data->gameData.currentFriendTurn;
    if (VelaTab* tab = scoreboardTab.get()) tab->TabSelect(turn);
    // Writes every slot, not just the shooter's, so the previous shooter's slot rises again. With
    // turn 1, slot 1 gets y = -10 and the others 0; x is left alone.
    for (std::size_t i = 0; i < scoreSlot.size(); ++i) {
        eng::RectTransform* slot = scoreSlot[i].get();
        if (!slot) continue;
        slot->anchoredPosition.y = static_cast<int>(i) == turn ? kActiveDrop : 0;
    }
}

void ResultFreind::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const GameData& g = data->gameData;
    const int n = players(g);
    // Copies the playing seats only, so an unused seat can't take a rank. With friendVsType 0
    // these are the first two scores.
    std::vector<int> scores(g.friendGameScore.begin(), g.friendGameScore.begin() + n);
    // ranks[k] belongs to seat k, and 0 means a winner. Each seat with rank 0 gets its mark below,
    // so there can be several.
    const std::vector<int> ranks = VelaUtility::GetRankBlock(scores);
    if (eng::Component* stairs = stairDisplay.get()) {
        eng::Value::List list;
        for (int s : scores)
            list.emplace_back(s);
        eng::CallResult done = eng::invoke(*stairs, "Init", {eng::Value(std::move(list))});
        // A podium that fails is logged and the screen carries on, as the labels and marks don't
        // depend on it.
        if (!done) eng::log::error("ResultFreind: the podium did not take the scores: " + done.error());
    }
    // Marks and labels are all hidden first because the loop further down visits only the n
    // playing seats; the rest would otherwise keep their earlier state.
    for (const eng::Ref<eng::GameObject>& mark : winnerMarks)
        ShowObject(mark, false);
    for (const eng::Ref<eng::Text>& label : scoreText)
        if (eng::Text* t = label.get()) t->gameObject().SetActive(false);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k < scoreText.size() && scoreText[k].get()) {
            scoreText[k]->gameObject().SetActive(true);
            scoreText[k]->text = eng::format::composite("{0}<size=12>pts</size>", {std::int64_t{scores[k]}});
        }
        if (k < winnerMarks.size()) ShowObject(winnerMarks[k], ranks[k] == 0);
    }
}

void ResultFreind::BackEvent() {
    ExitMatch();
}

void describe(eng::TypeBuilder<ScoreboardFriend>& t) {
    t.name("ScoreboardFriend");
    t.field("scoreboardSlot", &ScoreboardFriend::scoreboardSlot);
    t.field("scoreboardTab", &ScoreboardFriend::scoreboardTab);
    t.field("scoreText", &ScoreboardFriend::scoreText);
    t.field("scoreSlot", &ScoreboardFriend::scoreSlot);
}

void describe(eng::TypeBuilder<ResultFreind>& t) {
    t.name("ResultFreind");
    t.field("winnerMarks", &ResultFreind::winnerMarks);
    t.field("stairDisplay", &ResultFreind::stairDisplay);
    t.field("scoreText", &ResultFreind::scoreText);
    t.method("BackEvent", &ResultFreind::BackEvent);
}

}  // namespace game
