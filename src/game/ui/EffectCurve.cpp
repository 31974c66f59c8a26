/*
 * Converts a curve's wrap mode to its template word and back; both directions use the same three
 * words, so a saved mode reads back unchanged.
 */
#include "game/ui/EffectCurve.h"

namespace game {

const char* wrapModeName(eng::WrapMode mode) {
    switch (mode) {
    case eng::WrapMode::Loop: return "loop";
    case eng::WrapMode::PingPong: return "pingpong";
    // Clamp shares the final return, which also covers unlisted values.
    case eng::WrapMode::Clamp: break;
    }
    return "clamp";
}

eng::WrapMode wrapModeFromName(const std::string& name) {
    if (name == "clamp") return eng::WrapMode::Clamp;
    if (name == "loop") return eng::WrapMode::Loop;
    if (name == "pingpong") return eng::WrapMode::PingPong;
    throw std::invalid_argument("curve wrap \"" + name + "\" is not clamp, loop or pingpong");
}

}  // namespace game
