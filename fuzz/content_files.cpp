// The content files, and the localization sheet they name texts in, as the content validator
// reads and checks them (the readers of the game's start-up, the checks of tools/content_check).
// The first byte picks the file the other bytes stand for. That file is read alone from a
// scratch folder and takes its place among the game's real content, read once, so it is
// cross-checked against real files without reading them all again for every input. Every
// fault must come back as a listed problem naming its file: nothing may throw or crash.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "QuietLog.h"
#include "ScratchFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Paths.h"
#include "game/content/ContentAssets.h"
#include "game/content/ContentCheck.h"
#include "game/content/ContentFolder.h"

namespace {

using game::ContentFolder;

// A content file and how its records replace the real ones.
struct Kind {
    const char* file;
    void (*take)(ContentFolder& into, ContentFolder& read);
};

const Kind kKinds[] = {
    {ContentFolder::kItemsFile, [](auto& to, auto& from) { to.items = std::move(from.items); }},
    {ContentFolder::kSingleSeasonsFile,
     [](auto& to, auto& from) { to.singleSeasons = std::move(from.singleSeasons); }},
    {ContentFolder::kDuelSeasonsFile,
     [](auto& to, auto& from) { to.duelSeasons = std::move(from.duelSeasons); }},
    {ContentFolder::kHuntingSeasonsFile,
     [](auto& to, auto& from) { to.huntingSeasons = std::move(from.huntingSeasons); }},
    {ContentFolder::kMissionsFile, [](auto& to, auto& from) { to.missions = std::move(from.missions); }},
    {ContentFolder::kRivalsFile, [](auto& to, auto& from) { to.rivals = std::move(from.rivals); }},
    {ContentFolder::kBackgroundsFile,
     [](auto& to, auto& from) { to.backgrounds = std::move(from.backgrounds); }},
    {ContentFolder::kAppDataFile, [](auto& to, auto& from) { to.appData = std::move(from.appData); }},
};
constexpr std::size_t kSheetKind = std::size(kKinds);  // the last choice: the localization sheet

struct Real {
    ContentFolder content = ContentFolder::load(ContentFolder::defaultDir());
    game::Localization sheet = game::Localization::load(eng::paths::dataDir() / "loc" / "strings.csv");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Real real;
    fuzz_log::quiet();
    if (size == 0) return 0;
    const std::size_t kind = data[0] % (kSheetKind + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    game::ContentProblems problems;
    ContentFolder content = real.content;
    game::Localization sheet = real.sheet;
    if (kind == kSheetKind) {
        try {
            sheet = game::Localization::parse(text, "strings.csv");
        } catch (const eng::DataError& e) {
            problems.add("strings.csv", "", "", e.what());
        }
    } else {
        const auto& dir = fuzz_files::scratchDir("content");
        const auto file = dir / kKinds[kind].file;
        fuzz_files::writeFile(file, text.data(), text.size());
        // The other files are missing from the scratch folder: those problems are expected.
        ContentFolder read = ContentFolder::read(dir, problems);
        kKinds[kind].take(content, read);
        std::filesystem::remove(file);
    }
    game::check::References(content, problems);
    game::check::AssetFields(content, problems);
    game::check::Curves(content, problems);
    game::check::Texts(content, sheet, problems);
    for (const auto& p : problems.list())
        if (p.file.empty() || p.message.empty()) std::abort();
    (void)problems.str();
    return 0;
}
