#pragma once
// The pieces of the rank panel: one row of the board around the player, and the badge that
// says how many places the player has just gained.

#include <optional>
#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/match/DataClassRankCache.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace game {

class DailyRankSlot : public eng::Component {
public:
    eng::Ref<eng::UIImage> rankImage;
    eng::Ref<eng::Text> rankText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> scoreText;

    // Another player's row; none, or a rank of 0 or less, hides it. A rank worse than
    // standardRank (when that is not 0) shows standardRank: a cached rank may be older than the
    // player's new score.
    void Init(const std::optional<RankData>& rankData, bool isPlayerRecord, int standardRank);
    // The player's own row; "-" for the place when dontDisplayRank.
    void InitPlayerSlot(int rank, long long score, bool dontDisplayRank);

    // "<first 10 characters>.." for a name longer than 12 characters, else the name.
    static std::string ShortName(const std::string& name);
    // The score with its small yellow "pts".
    static std::string ScoreLabel(long long score);
};

class RankUpdateUI : public eng::Component {
public:
    eng::Ref<eng::Text> rankText;
    eng::Ref<eng::Text> upText;

    void Init(int oldRank, int currentRank);
};

void describe(eng::TypeBuilder<DailyRankSlot>& t);
void describe(eng::TypeBuilder<RankUpdateUI>& t);

}  // namespace game
