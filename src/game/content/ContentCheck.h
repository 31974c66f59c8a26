#pragma once
// The content validator: reads a data folder's content files and localization sheet and
// reports, with file, record and field, every fault the loaders or the rules would trip on:
// malformed records, keys that do not resolve, season numbers with gaps, per-round tables of
// the wrong size, curves that do not cover the positions the rules read them at, round
// targets above what the round's shots can score, and a game that eases off as it goes.

#include <filesystem>

#include "game/content/ContentFolder.h"
#include "game/content/ContentProblems.h"
#include "game/content/Localization.h"

namespace game {

// Checks <dataDir>/content/*.json and <dataDir>/loc/strings.csv.
ContentProblems CheckDataFolder(const std::filesystem::path& dataDir);

namespace check {

// The parts of the check, over content already read (each adds to problems).
void References(const ContentFolder& content, ContentProblems& problems);
void Curves(const ContentFolder& content, ContentProblems& problems);
void Texts(const ContentFolder& content, const Localization& sheet, ContentProblems& problems);

}  // namespace check

}  // namespace game
