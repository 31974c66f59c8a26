/*
 * Puts the component types of the selection screens into the type registry with a single call. It
 * first runs the registration functions for widgets, dialogues, languages and effects, which these
 * screens also use, and then registers its own types in three groups. The headers above supply the
 * class definitions that the template lists name.
 */
#include "game/screens/SelectionTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/match/BridgeButtons.h"
#include "game/screens/ButtonList.h"
#include "game/screens/EliteTargetStartInfoUI.h"
#include "game/screens/FieldChooser.h"
#include "game/screens/FriendEnvSelect.h"
#include "game/screens/FriendFieldSlot.h"
#include "game/screens/FriendModeSelect.h"
#include "game/screens/MissionSlot.h"
#include "game/screens/Option.h"
#include "game/screens/PhaseInfo.h"
#include "game/screens/RoundButtons.h"
#include "game/screens/RoundInfoPanels.h"
#include "game/screens/RoundLevelInfos.h"
#include "game/screens/RoundRecords.h"
#include "game/screens/RoundLists.h"
#include "game/screens/SeasonButtons.h"
#include "game/screens/SeasonLists.h"
#include "game/screens/SelectDualSlot.h"
#include "game/screens/SelectGameModeControl.h"
#include "game/ui/DialogueTypes.h"
#include "game/ui/EffectTypes.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

// A new component for these screens needs its header included above and its class named in one of
// the lists below; including the header alone registers nothing.
void registerSelectionTypes() {
    registerWidgetTypes();
    registerDialogueTypes();  // the other-games question
    registerLanguageTypes();  // the screens' fixed captions
    registerEffectTypes();    // the turn panel's blinking arrow
    // ButtonList is listed along with SingleSeasonControl, DuelSeasonControl and
    // HuntingSeasonControl because their descriptions name it as their base. SelectDualSlot names
    // VelaButtonToAction as its base instead, which is not in these lists.
    eng::registerTypes<SelectGameModeControl, ButtonToMainEvent, SeasonButton, ButtonToSingleSeasonAndMainEvent,
                       ButtonToDuelSeasonAndMainEvent, ButtonToHuntingSeasonAndMainEvent, ButtonList,
                       SingleSeasonControl, DuelSeasonControl, HuntingSeasonControl, RoundButton, SingleRoundInfo,
                       HuntingRoundInfo, SelectDualSlot, SingleRoundControl, HuntingRoundControl, SelectDualRound,
                       PMButtonToBack>();  // the screens' way back
    eng::registerTypes<RoundInfoSingle, RoundInfoHunting, RoundInfoDuel, RoundInfoDist, RoundInfoFriend, LevelInfo,
                       RoundSingleLvInfo, RoundHuntingLvInfo, RoundDuelLvInfo, RoundHuntingMissionInfo, SingleRoundBestScore,
                       DuelRoundBestScore, HuntingRoundBestScore, SingleSeasonInfo, RoundEliteGameInfo,
                       PlayerIconSlot, RivalIconSlot, MissionSlot>();
    eng::registerTypes<FriendModeSelect, FriendNumUI, FriendFieldSlot, FieldChooser, FriendEnvSelect,
                       EliteTargetStartInfoUI, PhaseInfo, Option>();
}

}  // namespace game
