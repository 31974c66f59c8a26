#pragma once
// The game's debug-log switch. Log lines are for development only and are thrown away in every
// build, whatever isLogAvailable says; the engine's own log is eng::log.

#include <string_view>

namespace game {

struct VelaLog {
    // Set from the match controller's flag when it is created.
    static inline bool isLogAvailable = false;
    static void Log(std::string_view) {}
};

}  // namespace game
