// make_default_copy <config.json> <readable.json> <output>: turns the readable form of a file
// record (data/defaults/*.json) into the encrypted bytes the file store reads, with the cipher
// settings of the given deployment configuration. Exit 0 on success, 1 for bad input (the
// reason on standard error), 2 for wrong arguments.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Config.h"
#include "engine/base/Files.h"
#include "game/profile/FileCipher.h"
#include "game/profile/VelaFileData.h"
#include "game/profile/VelaFileManager.h"
#include "game/services/AchievementList.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_default_copy <config.json> <readable.json> <output>\n";
        return 2;
    }
    try {
        game::FileCipher cipher = game::FileCipher::fromConfig(eng::Config::load(argv[1]));
        std::ifstream in(argv[2]);
        if (!in) throw eng::DataError("cannot open " + std::string(argv[2]));
        nlohmann::json readable = nlohmann::json::parse(in);
        game::VelaFileManager::RegisterStoredTypes();
        eng::registerStreamKind<game::VelaAchievementList>();  // the body of "achievement"
        eng::StreamObject record = eng::fromReadableJson(readable);
        auto data = record.as<game::VelaFileData>();
        if (!data) throw eng::DataError("expected a VelaFileData, the file holds " + record.typeName());
        if (data->fileBody.empty()) throw eng::DataError("the record has no fileBody");
        auto written = eng::files::writeAtomic(argv[3], cipher.seal(record));
        if (!written) throw eng::DataError(written.error());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_default_copy: " << argv[2] << ": " << e.what() << "\n";
        return 1;
    }
}
