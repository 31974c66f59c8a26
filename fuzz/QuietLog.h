#pragma once
// Loaders report what they reject through the engine log; under the fuzzer that would be
// millions of lines, so the targets drop them.

#include <string_view>

#include "engine/base/Log.h"

namespace fuzz_log {

// Drops every log line from the first call on.
inline void quiet() {
    static const bool installed = [] {
        eng::log::setSink([](eng::log::Level, std::string_view) {});
        return true;
    }();
    (void)installed;
}

}  // namespace fuzz_log
