/*
 * Loads the default content folder on the first call, registers it and builds the item and season
 * lists, then returns the same tuning record to later callers.
 */
#include "support/RealContent.h"

#include "game/content/ContentFolder.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/SeasonOriginalData.h"

namespace testsupport {

const game::AppData& realContent() {
    static const game::AppData tuning = [] {
        game::ContentFolder folder = game::ContentFolder::load(game::ContentFolder::defaultDir());
        folder.RegisterAll(true);
        game::ItemOriginalData::MakeList();
        game::SingleSeasonOrigianlData::MakeList();
        game::DualSeasonOrigianlData::MakeList();
        game::HuntingSeasonOriginalData::MakeList();
        // The folder ends with this lambda, so the record is copied into the static.
        return folder.appData;
    }();
    return tuning;
}

}  // namespace testsupport
