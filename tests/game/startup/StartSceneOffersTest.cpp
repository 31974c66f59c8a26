// The offers as the start scene provides them: the elite continue that the match rules make by
// name when an elite game ends, the enlarger's template, and the enlarger timer its grant runs.

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match/DataClass.h"
#include "game/match/ShotResults.h"
#include "game/offers/EliteContinueDlg.h"
#include "game/offers/EnlargerBonusDlg.h"
#include "game/profile/EnlargerTimer.h"
#include "game/resources/TemplateProvider.h"
#include "game/ui/Dialogue.h"

namespace startup_test {
namespace {

TEST_F(Startup, AnEliteGameEndingOffersTheContinueFromTheRealTemplate) {
    start(0.5f);
    game::DataClass& data = *game::DataClass::Instance();
    data.gameData.gameContinueCount = 0;
    game::EliteGameContinue(data);
    frames(1);
    auto* offer = eng::FindObjectOfType<game::EliteContinueDlg>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject().transform().parent()->gameObject().CompareTag(game::Dialogue::kAnchorTag));
    EXPECT_TRUE(offer->countEnable);
    EXPECT_EQ(data.gameData.gameContinueCount, 1);
}

TEST_F(Startup, TheEnlargerOfferHasItsTemplateAndTheTimerItsGrantStarts) {
    start(0.5f);
    game::TemplatePtr templ = game::TemplateProvider::Instance()->GetTemplateObject("enlargerBonusDlg");
    ASSERT_NE(templ, nullptr);
    EXPECT_NE(game::EnlargerTimer::Instance(), nullptr);
    for (const char* name : {"oneMoreArrow", "scoreBonusDlg", "rewardAdsCoins"})
        EXPECT_NE(game::TemplateProvider::Instance()->GetTemplateObject(name), nullptr) << name;
}

}  // namespace
}  // namespace startup_test
