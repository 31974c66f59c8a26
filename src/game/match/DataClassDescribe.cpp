// The data singleton's operations as the state machines call them by name.

#include "engine/reflect/TypeBuilder.h"
#include "game/match/DataClass.h"

namespace game {

// The quoted string is the name callers look up at run time. A C++ method can be renamed while its
// string stays, but a changed string breaks callers by name without a compile error.
void describe(eng::TypeBuilder<DataClass>& t) {
    t.name("DataClass");
    t.field("unicodeFont", &DataClass::unicodeFont);
    // Static and without parameters, as findBridgeTarget requires before it falls back to
    // searching the scenes.
    t.method("Instance", &DataClass::Instance);
    t.method("LoadUserData", &DataClass::LoadUserData);
    t.method("DataInit", &DataClass::DataInit);
    t.method("SaveUserData", &DataClass::SaveUserData);
    t.method("UpdateFinalOption", &DataClass::UpdateFinalOption);
    t.method("SetAdViewFlag", &DataClass::SetAdViewFlag);
    t.method("StartScoreBonusTime", &DataClass::StartScoreBonusTime);
    t.method("IsEnlargerBonusTime", &DataClass::IsEnlargerBonusTime);
    t.method("IsEnlargerAdPopTime", &DataClass::IsEnlargerAdPopTime);
    // The analytics methods have empty bodies; registering them lets machines that name them still
    // find an operation.
    t.method("SendSingleAnalytic", &DataClass::SendSingleAnalytic);
    t.method("SendDuelAnalytic", &DataClass::SendDuelAnalytic);
    t.method("SendHuntingAnalystic", &DataClass::SendHuntingAnalystic);
    t.method("SendFriendAnalystic", &DataClass::SendFriendAnalystic);
    t.method("SendEliteTargetAnalystic", &DataClass::SendEliteTargetAnalystic);

    t.method("ResetRoundData", &DataClass::ResetRoundData);
    t.method("ResetShotEnvData", &DataClass::ResetShotEnvData);
    t.method("ShotArrow", &DataClass::ShotArrow);
    t.method("ShotArrowElitTarget", &DataClass::ShotArrowElitTarget);
    t.method("EndRound", &DataClass::EndRound);
    t.method("TryRoundLevelUp", &DataClass::TryRoundLevelUp);
    t.method("NextSingleRound", &DataClass::NextSingleRound);
    t.method("NextDualRound", &DataClass::NextDualRound);
    t.method("NextHuntingRound", &DataClass::NextHuntingRound);
    t.method("ConsumeArrowEachShot", &DataClass::ConsumeArrowEachShot);
    t.method("ConsumeArrowEndRound", &DataClass::ConsumeArrowEndRound);
    t.method("MissionInit", &DataClass::MissionInit);
    t.method("IsBonusRound", &DataClass::IsBonusRound);
    t.method("GetGameMode", &DataClass::GetGameMode);
    t.method("GetArrowsBack", &DataClass::GetArrowsBack);
    t.method("IsMoveTargetRound", &DataClass::IsMoveTargetRound);

    // This is the judge that advances achievements, and a repeated call on a won round advances
    // them again. JudgedShotResult, which does not, is left unregistered.
    t.method("JudgeShotResult", &DataClass::JudgeShotResult);
    t.method("judgeShotBonusResult", &DataClass::judgeShotBonusResult);

    // EndDualSet picks the winner from the set's scores, so it has to run before ResetSetData
    // clears them for the next set.
    t.method("ResetSetData", &DataClass::ResetSetData);
    t.method("JudgeDualSet", &DataClass::JudgeDualSet);
    t.method("EndDualSet", &DataClass::EndDualSet);
    t.method("DuelSetCountIncrease", &DataClass::DuelSetCountIncrease);
    t.method("ResetFriendTurnData", &DataClass::ResetFriendTurnData);
    t.method("FriendGameNextTurn", &DataClass::FriendGameNextTurn);
    // Counts the completed end and returns the turn to 0, so it must follow the judging of that
    // end.
    t.method("AllFriendShoted", &DataClass::AllFriendShoted);
    t.method("HuntingMissionReset", &DataClass::HuntingMissionReset);
}

}  // namespace game
