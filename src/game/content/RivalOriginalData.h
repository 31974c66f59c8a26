#pragma once
// One computer rival of the duel mode.

#include <string>

#include "game/content/Registry.h"

namespace game {

class RecordReader;

struct RivalOriginalData {
    std::string id;
    std::string name;        // localization key of the rival's name
    std::string faceSprite;  // portrait

    static inline RecordDict<std::string, RivalOriginalData> dict;
    static inline RecordList<RivalOriginalData> list;  // registration order

    static const RivalOriginalData* Find(const std::string& id) { return FindRecord(dict, id); }
    static void ClearRegistry() {
        dict.clear();
        list.clear();
    }

    static RivalOriginalData fromJson(RecordReader& r);
};

}  // namespace game
