/*
 * Loads the default content folder, registers it and builds the item and season lists, all inside
 * one static initialiser, so later calls just return the same record.
 */
#include "ProfileTestContent.h"

#include "game/content/ContentFolder.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/SeasonOriginalData.h"

namespace profiletest {

const game::AppData& content() {
    static const game::AppData appData = [] {
        game::ContentFolder folder = game::ContentFolder::load(game::ContentFolder::defaultDir());
        folder.RegisterAll(true);
        game::ItemOriginalData::MakeList();
        game::SingleSeasonOrigianlData::MakeList();
        game::DualSeasonOrigianlData::MakeList();
        game::HuntingSeasonOriginalData::MakeList();
        // Copies the record out, as the folder object ends with the lambda.
        return folder.appData;
    }();
    return appData;
}

}  // namespace profiletest
