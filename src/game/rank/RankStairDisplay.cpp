/*
 * Init lays the podium out in two passes: first over runs of adjacent players with equal block
 * numbers, then over single players. GetRankBlock supplies the block number per player, which sets
 * the height in both passes and the draw order of the runs. No rect is created here; the ones in
 * the two lists are hidden, then reused.
 */
#include "game/rank/RankStairDisplay.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/VelaUtility.h"

namespace game {

namespace {

// The better place's block is drawn last, over the others.
constexpr int kWorstSibling = 3;

eng::RectTransform* entry(const std::vector<eng::Ref<eng::RectTransform>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void place(eng::RectTransform& rect, float x, glm::vec2 size) {
    rect.anchoredPosition.x = x;
    rect.sizeDelta = size;
    rect.gameObject().SetActive(true);
}

// Block 0 gives 150, block 2 gives 100.
float heightFor(int block) {
    return RankStairDisplay::kBestHeight - RankStairDisplay::kHeightPerPlace * static_cast<float>(block);
}

}  // namespace

// Neighbouring cells overlap by gap, so a run of m loses m - 1 gaps. With width 400, gap 25 and n
// = 4, cell is 118.75 and a run of two is 212.5 wide. n must not be 0, as cell divides by it.
float RankStairDisplay::GetSize(int n, int m) const {
    return cell(n) * static_cast<float>(m) - gap * static_cast<float>(m - 1);
}

// Measured from the middle of the full width. With those numbers, two players from player 1 on
// give 93.75 + 106.25 - 200 = 0.
float RankStairDisplay::GetPos(int n, int s, int m) const {
    float stride = cell(n) - gap;
    return static_cast<float>(s) * stride + GetSize(n, m) / 2 - width / 2;
}

void RankStairDisplay::Init(const std::vector<int>& scores) {
    // Hiding comes first, so an empty list leaves a blank podium and a shorter one no leftovers.
    for (const auto& list : {&blocks, &individualBlocks})
        for (const auto& rect : *list)
            if (rect) rect->gameObject().SetActive(false);
    const int n = static_cast<int>(scores.size());
    if (n == 0) return;
    std::vector<int> b = VelaUtility::GetRankBlock(scores);

    std::size_t run = 0;
    bool missing = false;
    // Only neighbours are compared: blocks 0, 1, 0 make three runs.
    for (int s = 0; s < n; ++run) {
        int m = 1;
        while (s + m < n && b[static_cast<std::size_t>(s + m)] == b[static_cast<std::size_t>(s)])
            ++m;
        int block = b[static_cast<std::size_t>(s)];
        if (eng::RectTransform* rect = entry(blocks, run)) {
            place(*rect, GetPos(n, s, m), {GetSize(n, m), heightFor(block)});
            // Blocks above 3 would give a negative index, so they share 0.
            rect->transform().SetSiblingIndex(std::max(0, kWorstSibling - block));
        } else {
            missing = true;
        }
        s += m;
    }
    const float c = cell(n);
    const float stride = c - gap;
    for (int i = 0; i < n; ++i) {
        eng::RectTransform* rect = entry(individualBlocks, static_cast<std::size_t>(i));
        if (!rect) {
            missing = true;
            continue;
        }
        // Equals GetPos(n, i, 1), since a run of one is a cell wide.
        place(*rect, c / 2 + static_cast<float>(i) * stride - width / 2, {c, heightFor(b[static_cast<std::size_t>(i)])});
    }
    if (missing)
        eng::log::error("RankStairDisplay: " + std::to_string(n) + " players in " + std::to_string(run) +
                        " runs need more blocks than " + gameObject().name() + " has");
}

void describe(eng::TypeBuilder<RankStairDisplay>& t) {
    t.name("RankStairDisplay");
    t.field("width", &RankStairDisplay::width);
    t.field("gap", &RankStairDisplay::gap);
    t.field("blocks", &RankStairDisplay::blocks);
    t.field("individualBlocks", &RankStairDisplay::individualBlocks);
    t.method("Init", &RankStairDisplay::Init);
}

}  // namespace game
