#pragma once
// The round buttons of the single and hunting round lists: round number, level and its gauge,
// the best score, the normal / bonus / locked tab and the level-up mark. Locked rounds show
// no best score and ignore presses; pressed while unlocked, a button sets the mode and the
// round and sends "SELECT" to the controller machine.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaButtonToAction.h"
#include "game/ui/VelaTab.h"

namespace game {

class GameData;
struct SingleRoundData;
struct HuntingRoundData;

class RoundButton : public VelaButtonToAction {
public:
    static constexpr int kNormalTab = 0;
    static constexpr int kBonusTab = 1;
    static constexpr int kLockedTab = 2;
    static constexpr const char* kSelectEvent = "SELECT";

    int roundNumber = 0;
    int seasonNumber = 0;
    eng::Ref<eng::Text> roundNumText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::UIImage> levelGauge;
    eng::Ref<eng::GameObject> bestScoreObj;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<VelaTab> bonusSelect;
    eng::Ref<eng::GameObject> levelUpMark;

    bool IsUnlock() const { return isUnlock_; }
    void ButtonAct() override { ButtonAct_Self(); }
    void ButtonAct_Self();

protected:
    struct Shown {
        int season = 0;
        int round = 0;
        int level = 0;
        bool unlocked = false;
        bool bonus = false;
        int bestScore = 0;
        bool levelUpReady = false;
    };
    void Show(const Shown& round);
    // Sets the mode and makes the round current; false (logged) when the profile lacks it.
    virtual bool Choose(GameData& game);

private:
    bool isUnlock_ = false;
};

class SingleRoundInfo : public RoundButton {
public:
    eng::Ref<eng::GameObject> crownObject;
    std::vector<eng::Ref<eng::GameObject>> missionCompleteStar;

    void UpdateInfo(const SingleRoundData& round);

protected:
    bool Choose(GameData& game) override;
};

class HuntingRoundInfo : public RoundButton {
public:
    eng::Ref<eng::GameObject> maxLevelMark;

    void UpdateInfo(const HuntingRoundData& round);

protected:
    bool Choose(GameData& game) override;
};

void describe(eng::TypeBuilder<RoundButton>& t);
void describe(eng::TypeBuilder<SingleRoundInfo>& t);
void describe(eng::TypeBuilder<HuntingRoundInfo>& t);

}  // namespace game
