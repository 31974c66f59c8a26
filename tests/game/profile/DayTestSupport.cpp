/*
 * Makes a randomly numbered folder per object and removes it on destruction, with an error code so
 * failure does not throw.
 */
#include "DayTestSupport.h"

#include <random>

namespace daytest {

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("vela-days-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace daytest
