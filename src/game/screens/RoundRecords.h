#pragma once
// The records on the round panels: the current round's best score per mode, a single season's
// name and total, the elite scores, and the pictures of the player's character and of the
// duel rival. Each refreshes when shown and shows nothing when its record is missing.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class SingleRoundBestScore : public eng::Component {
public:
    eng::Ref<eng::Text> bestScoreText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class DuelRoundBestScore : public eng::Component {
public:
    eng::Ref<eng::Text> bestScoreText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class HuntingRoundBestScore : public eng::Component {
public:
    eng::Ref<eng::Text> bestScoreText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class SingleSeasonInfo : public eng::Component {
public:
    eng::Ref<eng::Text> seasonNameText;
    eng::Ref<eng::Text> totalScore;
    void UpdateInfo(int seasonNum);
};

class RoundEliteGameInfo : public eng::Component {
public:
    eng::Ref<eng::Text> totalScoreText;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<eng::Text> dailyScoreText;
    void Refresh();

protected:
    void onEnable() override;
};

class PlayerIconSlot : public eng::Component {
public:
    eng::Ref<eng::UIImage> playerIcon;
    eng::Ref<eng::Text> playerNameText;
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class RivalIconSlot : public PlayerIconSlot {
public:
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<SingleRoundBestScore>& t);
void describe(eng::TypeBuilder<DuelRoundBestScore>& t);
void describe(eng::TypeBuilder<HuntingRoundBestScore>& t);
void describe(eng::TypeBuilder<SingleSeasonInfo>& t);
void describe(eng::TypeBuilder<RoundEliteGameInfo>& t);
void describe(eng::TypeBuilder<PlayerIconSlot>& t);
void describe(eng::TypeBuilder<RivalIconSlot>& t);

}  // namespace game
