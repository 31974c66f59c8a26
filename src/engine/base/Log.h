#pragma once
// The engine's log. Lines go to standard error unless a sink is installed (tests capture them).

#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Installs a sink and returns the previous one; an empty sink restores standard error.
Sink setSink(Sink sink);

}  // namespace eng::log
