/*
 * Makes the effect components known to the type registry, in four calls grouped roughly by kind.
 * Names and fields are not given here: SpinFixed, for one, lists its own in its describe function.
 * A new effect component needs its header included above and its type added to one of the lists.
 */
#include "game/ui/EffectTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/SpinFixed.h"
#include "game/ui/VelaColorAnims.h"
#include "game/ui/VelaFollowers.h"
#include "game/ui/VelaFragment.h"
#include "game/ui/VelaHoverMove.h"
#include "game/ui/VelaKeepers.h"
#include "game/ui/VelaMaterialSwaps.h"
#include "game/ui/VelaMeshNumberArray.h"
#include "game/ui/VelaMoveAnims.h"
#include "game/ui/VelaParticleEffects.h"
#include "game/ui/VelaPhysicsNudges.h"
#include "game/ui/VelaSequenceAnims.h"
#include "game/ui/VelaSmallEffects.h"
#include "game/ui/VelaTextureTilingAnim.h"

namespace game {

void registerEffectTypes() {
    eng::registerTypes<VelaColorAnim, VelaImageColorAnim, VelaTextColorAnim, VelaLocalPosAnim,
                       VelaAnchorPositionAnim, VelaLocalScaleAnim, VelaImageSeqAnim, VelaAlphaWaveAnim,
                       VelaTextureTilingAnim, VelaSpriteColorAnim, VelaSpriteSeqAnim>();
    // Components that follow, hold or turn a transform. SpinFixed stands before SpinFixedInterval,
    // which names it as its base.
    eng::registerTypes<VelaLinkPosition, VelaLinkRotation, PosBind, VelaRotateToForward, VelaHoverMove,
                       VelaHoverMoveRect, VelaWorldRotFix, VelaWorldScaleFix, VelaFlipObject, SpinFixed,
                       SpinFixedInterval>();
    // Physics nudges and small utilities.
    eng::registerTypes<VelaAddDrag, VelaAddDragByTime, VelaAddVelocity, VelaSiblingControl, VelaPersist,
                       VelaSendMessage>();
    // Fragments, material swaps, digit meshes, and particle and layer helpers.
    eng::registerTypes<VelaFragment, VelaFragmentMatSwitch, VelaMatChangeAnimation, VelaMeshNumberArray,
                       VelaParticleRateAnim, VelaParticleToLayer, VelaCanvasToLayer>();
}

}  // namespace game
