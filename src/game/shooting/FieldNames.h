#pragma once
// The tags, layers and object names by which the field's pieces find each other. Scene and
// template files use the layer numbers; NameFieldLayers gives them their names once.

#include "game/core/MachineNames.h"

namespace game {

inline constexpr const char* kTargetTag = "Target";
inline constexpr const char* kGroundTag = "Ground";
inline constexpr const char* kWallTag = "Wall";
inline constexpr const char* kCanTag = "Can";
inline constexpr const char* kTargetMasterTag = "TargetMaster";
inline constexpr const char* kTargetCenterTag = "TargetCenter";
inline constexpr const char* kGameAnchorTag = "GameAnchor";

inline constexpr const char* kTargetBodyLayer = "TargetBody";
inline constexpr const char* kGroundLayer = "Ground";
inline constexpr const char* kTargetPartLayer = "TargetPart";
inline constexpr int kTargetBodyLayerNumber = 8;
inline constexpr int kGroundLayerNumber = 9;
inline constexpr int kTargetPartLayerNumber = 10;

// Names the field's layers; a layer already named so is left as it is.
void NameFieldLayers();

}  // namespace game
