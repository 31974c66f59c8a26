/*
 * Registers the counter, gauge and timing components in one call, so the caller needs none of
 * their headers; VelaGaugeLerpScaleAnim goes in beside VelaGaugeLerpAnim.
 */
#include "game/ui/CounterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/TimeAnim.h"
#include "game/ui/VelaAnimation.h"
#include "game/ui/VelaGaugeLerpAnim.h"
#include "game/ui/VelaNumberCounting.h"
#include "game/ui/VelaTimerNumberAnim.h"

namespace game {

void registerCounterTypes() {
    eng::registerTypes<VelaAnimation, VelaNumberCounting, VelaTimerNumberAnim, VelaGaugeLerpAnim,
                       VelaGaugeLerpScaleAnim, TimeAnim>();
}

}  // namespace game
