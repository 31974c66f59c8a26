/*
 * Sends each line to the installed sink, or to standard error when none is set.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng::log {

namespace {
Sink& sink() {
    // Built on first use, so logging works during static initialization.
    static Sink s;
    return s;
}
const char* label(Level l) {
    switch (l) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}
}  // namespace

void write(Level level, std::string_view text) {
    if (sink()) {
        sink()(level, text);
        return;
    }
    // A string_view need not end in a null, hence the length.
    std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(text.size()), text.data());
}

Sink setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace eng::log
