#pragma once
// The in-match shot boards: one label per shot of the set ("-" until it is shot), separators
// between them and the set total, redrawn on every change of the shooter's record. The single
// and hunting boards add the round's target score and the arrows left with a change badge; the
// duel board adds the set points.

#include <vector>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaCallback.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class DataClass;
class ScoreData;
class VelaTab;

class ScoreboardUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::Text>> textObj;
    std::vector<eng::Ref<eng::GameObject>> lineObj;
    eng::Ref<eng::Text> totalScoreText;
    bool isPlayerScore = true;
    int bullsEyeScore = 10;
    eng::Curve textSizePerFullCount;  // the largest text size by shots per set

    // The record shown; null while disabled or without the data singleton.
    const ScoreData* scoreData() const { return scoreData_; }

    // Shows the labels of the record's shots per set and their texts, the total at "0".
    virtual void InitScoreboard();
    // Rewrites every shot label and the total.
    virtual void UpdateScore();

protected:
    void onEnable() override;
    void onDisable() override;

    // The player's or the rival's rings.
    virtual ScoreData* AssignScoreData(DataClass& data);
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}

private:
    std::string shotText(int shot) const;
    VelaCallback<> updateScore() { return {this, &ScoreboardUI::UpdateScore}; }

    eng::Ref<DataClass> data_;
    ScoreData* scoreData_ = nullptr;
};

class ScoreboardSingleUI : public ScoreboardUI {
public:
    // Entries of the change badge.
    static constexpr int kLostOne = 0, kGainedOne = 1, kGainedTwo = 2, kLostTwo = 3;

    eng::Ref<eng::Text> targetScoreText;
    eng::Ref<eng::Text> remainArrowText;
    int oldArrow = 0;
    eng::Ref<VelaTab> arrowChangTab;

    void InitScoreboard() override;
    // Writes the arrows left and badges the change from the last value.
    void UpdateRemainArrow(int arrows);

protected:
    void DoOnEnable() override;
    void DoOnDisable() override;

private:
    VelaCallback<int> remainArrow() { return {this, &ScoreboardSingleUI::UpdateRemainArrow}; }
    eng::Ref<DataClass> arrowData_;
};

// The single board on the player's animal scores.
class ScoreboardHuntingUI : public ScoreboardSingleUI {
protected:
    ScoreData* AssignScoreData(DataClass& data) override;
};

class ScoreboardDualUI : public ScoreboardUI {
public:
    std::vector<eng::Ref<eng::GameObject>> setScorePoint;

    // Point i shows while i is below the record's set points.
    void UpdateSetScore();
    // Every enabled duel board of the scene.
    static void UpdateAllSetScores();

protected:
    void DoOnEnable() override { UpdateSetScore(); }
};

void describe(eng::TypeBuilder<ScoreboardUI>& t);
void describe(eng::TypeBuilder<ScoreboardSingleUI>& t);
void describe(eng::TypeBuilder<ScoreboardHuntingUI>& t);
void describe(eng::TypeBuilder<ScoreboardDualUI>& t);

}  // namespace game
