/*
 * Hands each loader's record to RegisterRecord with the key, dictionary and list of its kind. A
 * loader without a record returns false before anything is dereferenced, and the start-scene
 * answer from the caller is passed through unchanged.
 */
#include "game/content/OriginalDataLoaders.h"

namespace game {

bool ItemOriginalDataLoader::Register(bool startScenePresent) const {
    // The pointer is tested first because the key is read through it. The per-type views are not
    // passed here; MakeList fills them from dict.
    return itemData && RegisterRecord(startScenePresent, itemData->id, itemData, ItemOriginalData::dict,
                                      &ItemOriginalData::list);
}

bool SingleSeasonOrigianlDataLoader::Register(bool startScenePresent) const {
    return gameInfoData && RegisterRecord(startScenePresent, gameInfoData->seasonNumber.get(), gameInfoData,
                                          SingleSeasonOrigianlData::dict, &SingleSeasonOrigianlData::list);
}

bool DualSeasonOrigianlDataLoader::Register(bool startScenePresent) const {
    // Keyed by the plain seasonNum rather than the protected seasonNumber, matching what
    // DualSeasonOrigianlData::Find looks up.
    return gameInfoData && RegisterRecord(startScenePresent, gameInfoData->seasonNum, gameInfoData,
                                          DualSeasonOrigianlData::dict, &DualSeasonOrigianlData::list);
}

bool HuntingSeasonOriginalDataLoader::Register(bool startScenePresent) const {
    return gameInfoData && RegisterRecord(startScenePresent, gameInfoData->seasonNumber.get(), gameInfoData,
                                          HuntingSeasonOriginalData::dict, &HuntingSeasonOriginalData::list);
}

bool MissionOriginalDataLoader::Register(bool startScenePresent) const {
    return missionInfoData && RegisterRecord(startScenePresent, missionInfoData->id, missionInfoData,
                                             MissionOriginalData::dict, &MissionOriginalData::list);
}

bool RivalOriginalDataLoader::Register(bool startScenePresent) const {
    return charInfoData && RegisterRecord(startScenePresent, charInfoData->id, charInfoData,
                                          RivalOriginalData::dict, &RivalOriginalData::list);
}

bool BGOriginalDataLoader::Register(bool startScenePresent) const {
    // No list is passed for backgrounds. The template arguments are spelled out because a bare
    // nullptr gives the compiler no record type to deduce.
    return bgData && RegisterRecord<std::string, BGOriginalData>(startScenePresent, bgData->id, bgData,
                                                                 BGOriginalData::dict, nullptr);
}

}  // namespace game
