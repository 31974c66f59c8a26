#pragma once
// The podium of the friend-mode result: one column per player, as high as the player's place
// (the best 150, 25 less per place below), and over the columns one block per run of adjacent
// players who share a place, drawn over the worse places' blocks.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace game {

class RankStairDisplay : public eng::Component {
public:
    static constexpr float kBestHeight = 150;
    static constexpr float kHeightPerPlace = 25;

    float width = 400;
    float gap = 25;
    // One per run of tied adjacent players; one per player.
    std::vector<eng::Ref<eng::RectTransform>> blocks;
    std::vector<eng::Ref<eng::RectTransform>> individualBlocks;

    // Scores in the players' order. Lays out what it has blocks for; too few blocks is logged.
    void Init(const std::vector<int>& scores);

    // The width of a run of m players among n; its centre for a run starting at player s.
    float GetSize(int n, int m) const;
    float GetPos(int n, int s, int m) const;

private:
    float cell(int n) const { return (width - gap * static_cast<float>(n + 1)) / static_cast<float>(n) + 2 * gap; }
};

void describe(eng::TypeBuilder<RankStairDisplay>& t);

}  // namespace game
