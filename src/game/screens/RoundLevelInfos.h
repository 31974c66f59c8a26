#pragma once
// The level lines of the round panels: the round's level, its score multiplier from the tuning
// ("SCORE x 1.2"), and per mode the duel wins towards the next level or the hunting bullseyes
// against the round's mission. Refreshed when shown; nothing without a current round.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The current round of whichever mode is being played.
class LevelInfo : public eng::Component {
public:
    eng::Ref<eng::Text> levelNumText;
    eng::Ref<eng::Text> levelBonusText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class RoundSingleLvInfo : public eng::Component {
public:
    eng::Ref<eng::Text> levelNumText;
    eng::Ref<eng::Text> scoreBonusText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class RoundHuntingLvInfo : public RoundSingleLvInfo {
public:
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class RoundDuelLvInfo : public eng::Component {
public:
    eng::Ref<eng::Text> currentWinCountText;
    eng::Ref<eng::Text> reqWinNumText;
    eng::Ref<eng::Text> levelNumText;
    eng::Ref<eng::Text> scoreBonusText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

// Also follows the bullseyes as they are shot.
class RoundHuntingMissionInfo : public eng::Component {
public:
    eng::Ref<eng::Text> currentBullseyeCountText;
    eng::Ref<eng::Text> reqBullseyeNumText;
    eng::Ref<eng::Text> levelNumText;
    eng::Ref<eng::Text> scoreBonusText;
    std::string splitString;  // put before the requirement
    void Refresh();

protected:
    void onEnable() override;
    void onDisable() override;
};

// "SCORE x {0:0.0}" with the tuning's multiplier at the level (1 past the table).
std::string ScoreBonusCaption(int level);

void describe(eng::TypeBuilder<LevelInfo>& t);
void describe(eng::TypeBuilder<RoundSingleLvInfo>& t);
void describe(eng::TypeBuilder<RoundHuntingLvInfo>& t);
void describe(eng::TypeBuilder<RoundDuelLvInfo>& t);
void describe(eng::TypeBuilder<RoundHuntingMissionInfo>& t);

}  // namespace game
