#pragma once
// The content loaders: each holds one record and registers it when it is created in the start
// scene. The component that carries a loader supplies whether the scene holds an object tagged
// "StartScene"; nothing registers from any other scene.

#include "game/content/BGOriginalData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/MissionOriginalData.h"
#include "game/content/RivalOriginalData.h"
#include "game/content/SeasonOriginalData.h"

namespace game {

// Each Register answers whether the record was added: false outside the start scene and for a
// key that is already registered (the first record of a key wins).

struct ItemOriginalDataLoader {
    RecordPtr<ItemOriginalData> itemData;
    bool Register(bool startScenePresent) const;
};

struct SingleSeasonOrigianlDataLoader {
    RecordPtr<SingleSeasonOrigianlData> gameInfoData;
    bool Register(bool startScenePresent) const;
};

struct DualSeasonOrigianlDataLoader {
    RecordPtr<DualSeasonOrigianlData> gameInfoData;
    bool Register(bool startScenePresent) const;
};

struct HuntingSeasonOriginalDataLoader {
    RecordPtr<HuntingSeasonOriginalData> gameInfoData;
    bool Register(bool startScenePresent) const;
};

struct MissionOriginalDataLoader {
    RecordPtr<MissionOriginalData> missionInfoData;
    bool Register(bool startScenePresent) const;
};

struct RivalOriginalDataLoader {
    RecordPtr<RivalOriginalData> charInfoData;
    bool Register(bool startScenePresent) const;
};

struct BGOriginalDataLoader {
    RecordPtr<BGOriginalData> bgData;
    bool Register(bool startScenePresent) const;
};

}  // namespace game
