#pragma once

namespace game {

// The number counters, the timer label, the two gauges and the replay's slow motion in the type
// registry (with the timer they count with); again changes nothing.
void registerCounterTypes();

}  // namespace game
