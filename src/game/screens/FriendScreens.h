#pragma once
// The friend game's turn board (one slot per player with the score, the shooter's lowered and
// marked) and its result (each player's score, the winners marked, the podium).

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaCallback.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class DataClass;
class VelaTab;

class ScoreboardFriend : public eng::Component {
public:
    static constexpr float kActiveDrop = -10;  // the shooter's slot, lowered

    std::vector<eng::Ref<eng::GameObject>> scoreboardSlot;
    eng::Ref<VelaTab> scoreboardTab;
    std::vector<eng::Ref<eng::Text>> scoreText;
    std::vector<eng::Ref<eng::RectTransform>> scoreSlot;

    void UpdateScore();
    void UpdateTurn();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    VelaCallback<> updateScore() { return {this, &ScoreboardFriend::UpdateScore}; }
    VelaCallback<> updateTurn() { return {this, &ScoreboardFriend::UpdateTurn}; }
    eng::Ref<DataClass> data_;
};

// The podium (`stairDisplay`) is the rank screens' component, reached by its operation name
// "Init" with the players' scores, so this screen does not depend on it.
class ResultFreind : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> winnerMarks;
    eng::Ref<eng::Component> stairDisplay;
    std::vector<eng::Ref<eng::Text>> scoreText;
    void BackEvent();

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<ScoreboardFriend>& t);
void describe(eng::TypeBuilder<ResultFreind>& t);

}  // namespace game
