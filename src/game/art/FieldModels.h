#pragma once
// The stand-in scenery of a background: the ground with its shooting lane, hills, trees of the
// field's kind, rocks and a mountain backdrop, in the colours of its look (ArtSheet.h). The
// shooter stands at the origin looking along +z; the lane in front is kept clear to 130 m.

#include <nlohmann/json.hpp>
#include <string>

#include "game/art/ArtSheet.h"

namespace game::art {

nlohmann::json fieldModel(const std::string& name, const Look& look);

}  // namespace game::art
