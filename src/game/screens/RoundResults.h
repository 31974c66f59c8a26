#pragma once
// The result screens of a single, hunting or duel round. When shown they count the score up in
// three stages: the rings (0 to the standard score), the bullseye bonus, then the level's final
// score, marking a new record; the level-up message follows (what the round stood at before
// its level-up, which the round end asks for first), and the next button is offered
// when the next round is (or now becomes) open. The back key leaves the match.

#include <cstdint>

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class GameData;
class ScoreData;
class VelaTab;

class RoundResult : public VelaAnimateClose {
public:
    static constexpr int kSteps = 20;
    static constexpr float kStageTime = 0.3f;  // real seconds per stage

    eng::Ref<eng::GameObject> standardScore;
    eng::Ref<eng::GameObject> bullsScore;
    eng::Ref<eng::GameObject> levelBonus;
    eng::Ref<eng::GameObject> newRecordMark;
    eng::Ref<eng::GameObject> nextButton;
    eng::Ref<eng::Text> roundNumText;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> standardScoreText;

    // Writes a counted number into the score.
    void UpdateScore(std::int64_t n);
    void BackEvent();

protected:
    void onEnable() override;
    void onDisable() override;

    // The record whose rings are counted.
    virtual const ScoreData& Record(const GameData& g) const;
    // The rings' total: the standard score.
    virtual int StandardScore(const GameData& g) const;
    // Called first: what this mode shows before counting.
    virtual void InitMode(GameData& g);
    // Called once the final score is on screen.
    virtual void LevelTest(GameData& g) = 0;
    // Selects entry 1 of the message at the top level, else 0.
    static void ShowLevelUp(const eng::Ref<VelaTab>& msg, int level);

private:
    void Init(GameData& g);
    void CountBullseyes(int from);
    void CountFinal(int from);
};

class ResultSingle : public RoundResult {
public:
    eng::Ref<VelaTab> levelUpMsg;  // 0 level up, 1 the top level

protected:
    void InitMode(GameData& g) override;
    void LevelTest(GameData& g) override;
};

class ResultHunting : public ResultSingle {
protected:
    const ScoreData& Record(const GameData& g) const override;
};

class ResultDual : public RoundResult {
public:
    eng::Ref<eng::GameObject> trophy;
    eng::Ref<eng::GameObject> levelUpMsg;

protected:
    int StandardScore(const GameData& g) const override;
    void InitMode(GameData& g) override;
    void LevelTest(GameData& g) override;
};

void describe(eng::TypeBuilder<RoundResult>& t);
void describe(eng::TypeBuilder<ResultSingle>& t);
void describe(eng::TypeBuilder<ResultHunting>& t);
void describe(eng::TypeBuilder<ResultDual>& t);

}  // namespace game
