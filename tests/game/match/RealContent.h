#pragma once
// The game's real content (data/content), registered once per test program, with the ordered
// views built; the tuning record read with it.

#include "game/content/AppData.h"
#include "game/content/ContentFolder.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/SeasonOriginalData.h"

namespace match_test {

inline const game::AppData& content() {
    static const game::AppData tuning = [] {
        game::ContentFolder folder = game::ContentFolder::load(game::ContentFolder::defaultDir());
        folder.RegisterAll(true);
        game::ItemOriginalData::MakeList();
        game::SingleSeasonOrigianlData::MakeList();
        game::DualSeasonOrigianlData::MakeList();
        game::HuntingSeasonOriginalData::MakeList();
        return folder.appData;
    }();
    return tuning;
}

}  // namespace match_test
