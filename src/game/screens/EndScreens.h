#pragma once
// The smaller closing screens: the two game-over screens, the bonus round's can result, the
// coins earned, the duel's set result and set caption, and the level stars. Each fills itself
// when shown, from the match state as the round left it.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class GameOverSingle : public eng::Component {
public:
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> coinText;       // the profile's balance
    eng::Ref<eng::Text> bonusCoinText;  // earned in the round
    void BackEvent();

protected:
    void onEnable() override;
};

class GameOverDuel : public VelaAnimateClose {
public:
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> coinText;  // earned in the round
    eng::Ref<eng::GameObject> nextButton;
    void BackEvent();

protected:
    void onEnable() override;
};

class ResultBonus : public eng::Component {
public:
    eng::Ref<eng::Text> pilesNumText;
    eng::Ref<eng::Text> coinNumText;
    eng::Ref<eng::GameObject> nextButton;
    eng::Ref<eng::GameObject> newMarkObj;
    // The back key leaves as the exit button does.
    void BackEvent();

protected:
    void onEnable() override;
};

class ResultCoinInfo : public eng::Component {
public:
    eng::Ref<eng::Text> getCoinText;

protected:
    void onEnable() override;
};

// Shown after a duel set: first the set points as they were before it, with the points it
// added beside the winner (both on a draw); UpdateScore then shows the points as they are.
class SetResult : public VelaAnimateClose {
public:
    eng::Ref<eng::Text> setScoreText;
    eng::Ref<eng::Text> playerAddScoreText;
    eng::Ref<eng::Text> rivalAddScoreText;
    void UpdateScore();

protected:
    void onEnable() override;
};

// "Set n" over the duel field, counting sets from 1.
class SetInfo : public eng::Component {
public:
    eng::Ref<eng::Text> setNumText;

protected:
    void onEnable() override;
};

// One star per level of the round lights up in turn; after a level-up only the gained ones do.
class LevelUp : public VelaAnimateClose {
public:
    eng::Ref<eng::Transform> starCollectAnchor;
    eng::Ref<eng::Text> roundText;

protected:
    void onEnable() override;

private:
    void showStar(int k);
};

void describe(eng::TypeBuilder<GameOverSingle>& t);
void describe(eng::TypeBuilder<GameOverDuel>& t);
void describe(eng::TypeBuilder<ResultBonus>& t);
void describe(eng::TypeBuilder<ResultCoinInfo>& t);
void describe(eng::TypeBuilder<SetResult>& t);
void describe(eng::TypeBuilder<SetInfo>& t);
void describe(eng::TypeBuilder<LevelUp>& t);

}  // namespace game
