#pragma once
// Shared by the content tests. The registries live for the whole process, so every test that
// registers records starts and ends with them empty.

#include "game/content/OriginalDataLoaders.h"

namespace content_test {

inline void ClearRegistries() {
    game::ItemOriginalData::ClearRegistry();
    game::SingleSeasonOrigianlData::ClearRegistry();
    game::DualSeasonOrigianlData::ClearRegistry();
    game::HuntingSeasonOriginalData::ClearRegistry();
    game::MissionOriginalData::ClearRegistry();
    game::RivalOriginalData::ClearRegistry();
    game::BGOriginalData::ClearRegistry();
}

}  // namespace content_test
