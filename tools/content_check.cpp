// content_check <data folder> [--list-assets]
// Checks the content files and the localization sheet of a data folder. Prints one line per
// problem and exits 1 when there is any, 0 when the content is consistent, 2 on bad usage.
// --list-assets also prints every asset name the content uses, for checking against the
// resources.

#include <exception>
#include <iostream>
#include <string>

#include "game/content/ContentAssets.h"
#include "game/content/ContentCheck.h"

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
        for (const auto& p : problems.list())
            std::cout << p.str() << "\n";
        if (listAssets) {
            game::ContentProblems ignored;
            auto content = game::ContentFolder::read(std::filesystem::path(dir) / "content", ignored);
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
