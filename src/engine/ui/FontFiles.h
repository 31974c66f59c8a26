#pragma once
// Where a font named as the content names it ("fonts/DejaVuSans") comes from: the data folder's
// <name>.ttf (or .ttc, .otf) first, so a shipped game carries its own, then a file of the same
// last name in the system font folders of the setting /fonts/systemFolders (the DejaVu folder
// when unset). The content validator asks fontAvailable() without loading anything.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

namespace eng {

class Resources;

bool fontAvailable(std::string_view name);
// The same with `data` as the data folder (a folder being checked rather than the game's own).
bool fontAvailable(std::string_view name, Resources& data);

// The font file's bytes; a DataError naming the font and the places looked in when there is
// none (or it cannot be read).
std::shared_ptr<const Bytes> loadFontFile(std::string_view name);

// The system folders searched, from the setting.
std::vector<std::filesystem::path> systemFontFolders();

// The fonts a text falls back on when its own lacks some of its characters, in order, from
// the setting /fonts/fallbacks (none when unset).
std::vector<std::string> fallbackFontNames();

}  // namespace eng
