#pragma once
// The elite game's displays: the board with the score, the best, the shot number, the combo
// and a ring of slots in which each shot's points slide in and the oldest slides out; the slot
// that writes one shot's points and their breakdown; and the result with the daily and
// all-time bests.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaCallback.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class DataClass;

class ScoreEliteSlot : public eng::Component {
public:
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> bonusText;
    eng::Ref<eng::Text> timeText;

    // The combo (held to 1..5) and the aiming time's factor multiply the ring score; a negative
    // score hides the slot.
    void Init(int standardScore, int comboCount, float shotDuration);
    // 10 below 1 s, 4 below 2 s, 2 below 3 s, else 1.
    static int TimeFactor(float shotDuration);
};

class ScoreboardEliteTarget : public eng::Component {
public:
    static constexpr float kSlideTime = 0.2f;

    eng::Ref<eng::Text> shotText;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<eng::GameObject> comboAnchor;
    eng::Ref<eng::Text> comboCountText;
    std::vector<eng::Ref<ScoreEliteSlot>> scoreSlot;
    std::vector<glm::vec3> ScoreSlotPosition;  // newest first, 4 used
    eng::Ref<eng::GameObject> secondGameMarkObj;

    // The newest shot's slot slides in, the two before it move down, the oldest goes.
    void PopBonus(int standardScore, int comboCount, int comboBonus, float shotTime, int timeBonus);
    // As when shown, with the all-time best in place of the daily one.
    void Refresh();
    // The shot number counted from 1, and the mark of a continued game.
    void UpdateShotCount();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(int best);
    void ShowScore(int score);
    void ShowBest(int best);
    ScoreEliteSlot* slot(int k) const;
    VelaCallback<int> showScore() { return {this, &ScoreboardEliteTarget::ShowScore}; }
    VelaCallback<int> showBest() { return {this, &ScoreboardEliteTarget::ShowBest}; }

    eng::Ref<DataClass> data_;
};

class ResultEliteTarget : public eng::Component {
public:
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> totalScoreText;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<eng::Text> dailyScoreText;
    eng::Ref<eng::GameObject> newDailyBestScoreObj;
    eng::Ref<eng::GameObject> newAllTimeBestScoreObj;
    // The back key leaves as the exit button does.
    void BackEvent();

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<ScoreEliteSlot>& t);
void describe(eng::TypeBuilder<ScoreboardEliteTarget>& t);
void describe(eng::TypeBuilder<ResultEliteTarget>& t);

}  // namespace game
