#pragma once
// The field the players chose for the friend mode, kept between runs.

#include <string>

#include "engine/reflect/ObjectStream.h"

namespace game {

struct FriendGameData {
    std::string bgId = "bg01";  // BGOriginalData id of the field
    int targetType = 0;         // 0 the target board, 1 the animals
    bool movementFlag = false;
    int targetSize = 0;    // size step
    int windStrength = 0;  // wind step
};

void describe(eng::TypeBuilder<FriendGameData>& t);

}  // namespace game
