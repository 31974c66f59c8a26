#pragma once
// The stand-in models of the gear, as template JSON built from each item's look (ArtSheet.h).
// Every model faces +z (the way arrows fly), y up, one unit a metre:
//
//   bow        upright, the grip at the origin, the string behind it ("String", which takes
//              the bow-string material)
//   arrow      the nock at the origin, the tip at +z
//   quiver     upright, centred, arrows standing in it
//   character  standing on the origin; "BowPoint" in the left hand, "QuiverPoint" on the back
//   first person  arms from below an eye at the origin, the left hand holding a bow at
//              "BowPoint"
//   glove      an open hand, palm towards -z, painted with its glove material
//   showcase   the item on a small turntable stand ("Turntable"), for the shop's preview

#include <nlohmann/json.hpp>
#include <string>

#include "game/art/ArtSheet.h"
#include "game/content/ContentEnums.h"

namespace game::art {

nlohmann::json bowModel(const Look& look);
// A bow whose string paints with `stringMaterial` (a material name), for bow strings.
nlohmann::json bowModel(const Look& look, const std::string& stringMaterial);
nlohmann::json arrowModel(const Look& look);
// `arrow` is the look of the arrows standing in it.
nlohmann::json quiverModel(const Look& look, const Look& arrow);
nlohmann::json characterModel(const Look& look, const Look& bow);
nlohmann::json firstPersonModel(const Look& look, const Look& bow);
nlohmann::json gloveModel(const Look& look, const std::string& gloveMaterial);

// The model on its stand; `name` names the root.
nlohmann::json showcaseOf(const std::string& name, ItemType type, nlohmann::json model, const Look& stand);

}  // namespace game::art
