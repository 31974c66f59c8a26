// content_check <data folder> [--list-assets]
// Checks the content files and the localization sheet of a data folder, and that every asset
// the content names can be had from the folder (a file, or the stand-in art made from its
// art sheet; a font may also be a system font of the /fonts/systemFolders setting). Prints one line per problem and exits 1
// when there is any, 0 when the content is consistent, 2 on bad usage. --list-assets also
// prints every asset name the content uses.

#include <exception>
#include <iostream>
#include <string>

#include "engine/store/Resources.h"
#include "engine/ui/FontFiles.h"
#include "game/art/AssetPaths.h"
#include "game/art/StandInArt.h"
#include "game/content/ContentAssets.h"
#include "game/content/ContentCheck.h"

namespace {

// Every asset the content names must be a file of the folder or one of its stand-ins.
void checkAssets(const std::filesystem::path& dir, const game::ContentFolder& content,
                 game::ContentProblems& problems) {
    eng::Resources resources(dir);
    try {
        game::installStandInArt(resources, content);
    } catch (const std::exception& e) {
        problems.add("art", "", "", std::string("the stand-in art cannot be made: ") + e.what());
    }
    game::check::AssetsExist(
        content,
        [&](const game::AssetReference& a) {
            return game::AssetAvailable(resources, a,
                                        [&](const std::string& font) { return eng::fontAvailable(font, resources); });
        },
        problems);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    bool listAssets = false, badUsage = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--list-assets")
            listAssets = true;
        else if (dir.empty() && !arg.empty() && arg[0] != '-')
            dir = arg;
        else
            badUsage = true;
    }
    if (badUsage || dir.empty()) {
        std::cerr << "usage: content_check <data folder> [--list-assets]\n";
        return 2;
    }
    try {
        game::ContentProblems problems = game::CheckDataFolder(dir);
        game::ContentProblems ignored;  // reported by the check above
        const auto content = game::ContentFolder::read(std::filesystem::path(dir) / "content", ignored);
        checkAssets(dir, content, problems);
        for (const auto& p : problems.list())
            std::cout << p.str() << "\n";
        if (listAssets) {
            for (const auto& a : game::ListAssets(content))
                std::cout << "asset " << game::AssetKindName(a.kind) << " " << a.name << " (" << a.file
                          << ": " << a.record << ": " << a.field << ")\n";
        }
        if (!problems.empty()) {
            std::cerr << "content_check: " << problems.size() << " problem(s) in " << dir << "\n";
            return 1;
        }
        std::cerr << "content_check: " << dir << " is consistent\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "content_check: " << e.what() << "\n";
        return 2;
    }
}
